#include "content_parsers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace content {

namespace {

QString at(const QString& file, int line) { return QStringLiteral("%1:%2").arg(file).arg(line); }

} // namespace

std::optional<QStringList> textLines(const QByteArray& bytes, const QString& file,
                                     QStringList& problems) {
    // Checked as bytes, which is cheaper than decoding and encoding again; a byte-order mark
    // is refused as before (decoding would drop it, and the text would not be the file's).
    if (bytes.startsWith("\xEF\xBB\xBF") || !QByteArrayView(bytes).isValidUtf8()) {
        problems << QStringLiteral("%1: is not UTF-8 text").arg(file);
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

namespace {

// The lines of a file that holds one line per question, none when there are too few:
// tooFew then says so, given the file, the lines it has and the lines it needs.
std::optional<QStringList> questionLines(const QByteArray& bytes, const QString& file,
                                         const QString& tooFew, QStringList& problems) {
    auto lines = textLines(bytes, file, problems);
    if (lines && lines->size() < kQuestions) {
        problems << tooFew.arg(file).arg(lines->size()).arg(kQuestions);
        return std::nullopt;
    }
    return lines;
}

} // namespace

std::optional<QStringList> parseBank(const QByteArray& bytes, const QString& file,
                                     QStringList& problems) {
    auto lines = questionLines(
        bytes, file, QStringLiteral("%1: has %2 questions; every bank needs %3"), problems);
    if (!lines) return std::nullopt;
    // Every line, the last too: a blank line beyond the questions is a bank that was cut or
    // pasted wrong as surely as one among them.
    bool ok = true;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); })) {
            problems << QStringLiteral("%1: the question is empty").arg(at(file, int(i) + 1));
            ok = false;
        }
    }
    if (!ok) return std::nullopt;
    lines->resize(kQuestions);
    return lines;
}

std::optional<QList<int>> parseAnswers(const QByteArray& bytes, const QString& file,
                                       QStringList& problems) {
    const auto lines =
        questionLines(bytes, file, QStringLiteral("%1: has %2 answers; it needs %3"), problems);
    if (!lines) return std::nullopt;
    QList<int> answers;
    for (int i = 0; i < kQuestions; ++i) {
        bool ok = false;
        const int number = lines->at(i).trimmed().toInt(&ok);
        if (!ok || number < 1 || number > 118) {
            problems << QStringLiteral("%1: \"%2\" is not an atomic number from 1 to 118")
                            .arg(at(file, i + 1), lines->at(i));
            return std::nullopt;
        }
        answers.push_back(number);
    }
    return answers;
}

std::optional<QList<Element>> parseElements(const QByteArray& bytes, const QString& file,
                                            QStringList& problems) {
    auto lines = textLines(bytes, file, problems);
    if (!lines) return std::nullopt;
    const std::pair<QLatin1String, ElementClass> classes[] = {
        {QLatin1String("metal"), ElementClass::Metal},
        {QLatin1String("metalloid"), ElementClass::Metalloid},
        {QLatin1String("nonmetal"), ElementClass::Nonmetal}};
    QList<Element> elements;
    QSet<int> cells;
    // The first line names the columns: number, symbol, row, column, class.
    for (int i = 1; i < lines->size(); ++i) {
        const QStringList f = lines->at(i).split(QLatin1Char('\t'));
        bool okNumber = false, okRow = false, okColumn = false;
        const int number = f.value(0).toInt(&okNumber);
        const int row = f.value(2).toInt(&okRow);
        const int column = f.value(3).toInt(&okColumn);
        const auto kind =
            std::find_if(std::begin(classes), std::end(classes),
                         [&](const auto& named) { return named.first == f.value(4); });
        QString problem;
        if (f.size() != 5)
            problem = QStringLiteral("needs 5 columns separated by tabs");
        else if (!okNumber || number != elements.size() + 1)
            problem = QStringLiteral("the element should be number %1").arg(elements.size() + 1);
        else if (f.at(1).isEmpty() || f.at(1).size() > 3)
            problem = QStringLiteral("bad symbol");
        else if (!okRow || !okColumn || row < 1 || row > 10 || row == 8 || column < 1 ||
                 column > 18)
            problem = QStringLiteral("the cell is off the board");
        else if (cells.contains(row * 100 + column))
            problem = QStringLiteral("two elements share this cell");
        else if (kind == std::end(classes))
            problem = QStringLiteral("the class must be metal, metalloid or nonmetal");
        if (!problem.isEmpty()) {
            problems << QStringLiteral("%1: %2").arg(at(file, i + 1), problem);
            return std::nullopt;
        }
        cells.insert(row * 100 + column);
        elements.push_back(Element{number, f.at(1), row, column, kind->second});
    }
    if (elements.size() != 118) {
        problems << QStringLiteral("%1: has %2 elements; the board needs 118")
                        .arg(file)
                        .arg(elements.size());
        return std::nullopt;
    }
    return elements;
}

std::optional<QVariantMap> parseAdverts(const QByteArray& bytes, const QString& file,
                                        QStringList& problems) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (!document.isObject()) {
        problems << QStringLiteral("%1: is not a JSON object (%2)").arg(file, parse.errorString());
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    QVariantMap adverts;
    // The game identifiers must be given; the unit identifiers may be left out (the advert
    // component then uses its default unit).
    const std::pair<const char*, bool> texts[] = {{"androidGameId", true},
                                                  {"iOSGameId", true},
                                                  {"androidUnitId", false},
                                                  {"iosUnitId", false}};
    for (const auto& [key, required] : texts) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isString() && !(value.isUndefined() && !required)) {
            problems << QStringLiteral("%1: \"%2\" must be a text").arg(file, QLatin1String(key));
            continue;
        }
        adverts.insert(QLatin1String(key), value.toString());
    }
    const QJsonValue testMode = object.value(QLatin1String("testMode"));
    if (!testMode.isBool() && !testMode.isUndefined())
        problems << QStringLiteral("%1: \"testMode\" must be true or false").arg(file);
    adverts.insert(QStringLiteral("testMode"), testMode.toBool(false));
    return adverts;
}

std::optional<OwnTexts> parseOwnTexts(const QByteArray& bytes, const QString& file,
                                      QStringList& problems) {
    auto lines = textLines(bytes, file, problems);
    if (!lines) return std::nullopt;
    OwnTexts read;
    bool ok = true;
    for (int i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString key = line.left(tab);
        const QString text = tab < 0 ? QString() : line.mid(tab + 1);
        if (tab <= 0 || text.trimmed().isEmpty() || text.contains(QLatin1Char('\t'))) {
            problems << QStringLiteral("%1: needs a key, one tab and a text").arg(at(file, i + 1));
            ok = false;
        } else if (read.texts.contains(key)) {
            problems << QStringLiteral("%1: \"%2\" is given twice").arg(at(file, i + 1), key);
            ok = false;
        } else {
            read.keys << key;
            read.texts.insert(key, text);
        }
    }
    if (!ok) return std::nullopt;
    return read;
}

namespace {

// The placeholders %1 to %9 of a text, sorted. A plain scan: this runs for every text of
// every language at each start.
QStringList placeholders(const QString& text) {
    QStringList found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && text[i + 1] >= QLatin1Char('1') &&
            text[i + 1] <= QLatin1Char('9')) {
            found << text.mid(i, 2);
            ++i;
        }
    }
    found.sort();
    return found;
}

} // namespace

QStringList ownTextsProblems(const OwnTexts& texts, const QStringList& keys,
                             const OwnTexts* english, const QString& file) {
    QStringList problems;
    for (const QString& key : keys) {
        if (!texts.texts.contains(key)) {
            problems << QStringLiteral("%1: has no text for \"%2\"").arg(file, key);
        } else if (english && placeholders(texts.texts.value(key).toString()) !=
                                  placeholders(english->texts.value(key).toString())) {
            problems << QStringLiteral("%1: \"%2\" must keep the placeholders of the English text")
                            .arg(file, key);
        }
    }
    for (const QString& key : texts.keys)
        if (!keys.contains(key))
            problems << QStringLiteral("%1: \"%2\" is not a text of the game").arg(file, key);
    return problems;
}

} // namespace content
