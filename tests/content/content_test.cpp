// The built-in content: every question bank complete and without repeats, every text of
// the game drawable with the installed fonts, the answers and the board consistent.

#include "../support/screen_harness.h"
#include "glyphs.h"
#include "readers/content_parsers.h"
#include "services/languages.h"

#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

QString where(const QString& code, int entry, const QString& text) {
    return QStringLiteral("%1 entry %2 \"%3\"").arg(code).arg(entry + 1).arg(text);
}

// A word folded for comparing stems: lower case, without accents or other marks.
QString folded(const QString& word) {
    QString plain;
    for (const QChar c : word.toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

QStringList wordsOf(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text + QLatin1Char(' ')) {
        if (c.isLetter() || c.category() == QChar::Mark_NonSpacing ||
            c.category() == QChar::Mark_SpacingCombining) {
            word += c;
        } else if (!word.isEmpty()) {
            words << folded(word);
            word.clear();
        }
    }
    return words;
}

// Whether a question gives its answer away: it holds the answer's name, or a word that starts
// with the stem of one of the name's words, as a declined or inflected form does ("Titanen"
// for "Titaan", "Σελήνη" for "Σελήνιο"). The stem is the word without its last two letters,
// and at least three letters long. Languages written without spaces between words, and
// Vietnamese, whose words are syllables that do not inflect, are compared whole.
QString nameIn(const QString& question, const QString& name, const QString& code) {
    if (question.contains(name, Qt::CaseInsensitive)) return name;
    const QStringList whole{QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("th"),
                            QStringLiteral("vi"), QStringLiteral("zh"), QStringLiteral("zhtw")};
    if (whole.contains(code)) return {};
    const QStringList words = wordsOf(question);
    for (const QString& nameWord : wordsOf(name)) {
        if (nameWord.size() < 4) continue;
        const QString stem = nameWord.left(std::max<qsizetype>(3, nameWord.size() - 2));
        for (const QString& word : words)
            if (word.startsWith(stem)) return word;
    }
    return {};
}

QFont boldGameFont() {
    QFont font(QStringLiteral("Noto Sans"));
    font.setBold(true);
    return font;
}

// Every text the tables of the program give (the screens' fixed tables and the game's own
// texts), one per row and field, with where it comes from.
QList<std::pair<QString, QString>> tableTexts(const ContentCatalog& content) {
    QList<std::pair<QString, QString>> texts;
    for (const Language& language : kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        const GameScreenTexts& row = language.game;
        for (const char* text : {row.metalli, row.puolimetalli, row.epametalli, row.loppu,
                                 row.tulos, row.enkka, row.uusi, row.valikkoon})
            texts.push_back({code + QStringLiteral(" game screen"), QString::fromUtf8(text)});
        texts.push_back(
            {code + QStringLiteral(" quiz menu"), QString::fromUtf8(language.menu.title)});
        texts.push_back(
            {code + QStringLiteral(" quiz menu"), QString::fromUtf8(language.menu.kieli)});
        texts.push_back(
            {code + QStringLiteral(" language screen"), QString::fromUtf8(language.ownName)});
    }
    for (const Language& language : kLanguages) {
        const char* code = language.code;
        const QVariantMap own = content.ownTexts.value(QLatin1String(code));
        for (auto text = own.cbegin(); text != own.cend(); ++text)
            texts.push_back({QLatin1String(code) + QStringLiteral(" own text ") + text.key(),
                             text.value().toString()});
    }
    return texts;
}

// A table of the test data: rows of tab-separated fields, without the lines of comment.
QList<QStringList> readTable(const QString& name) {
    QFile file(QStringLiteral(CONTENT_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<QStringList> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        rows.push_back(QString::fromUtf8(line).split(QLatin1Char('\t')));
    }
    return rows;
}

// The independent name of each element in one language, by atomic number; none where the
// list has no usable name. Rules for what the list gives that is no name of its language:
// an entry that is the English name in another language's column is untranslated, and
// entries such as 钅卢 or (金杜) stand for characters that had no code point yet. Both sides
// are compared in NFC, and a list entry in lower case counts as capitalised.
QHash<int, QString> listedNames(const QList<QStringList>& list, const QString& code) {
    QHash<int, QString> names;
    if (list.isEmpty()) return names;
    const qsizetype column = list.first().indexOf(code);
    const qsizetype english = list.first().indexOf(QStringLiteral("en"));
    if (column < 0) return names;
    for (const QStringList& row : list.mid(1)) {
        if (row.size() <= std::max(column, english)) continue;
        QString name = row[column].trimmed().normalized(QString::NormalizationForm_C);
        if (name.isEmpty() || (column != english && name == row[english]) ||
            name.startsWith(QStringLiteral("钅")) || name.contains(QLatin1Char('(')))
            continue;
        name[0] = name[0].toUpper();
        names.insert(row[0].toInt(), name);
    }
    return names;
}

} // namespace

class ContentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(content_.problems().isEmpty(),
                 qPrintable(content_.problems().join(QLatin1Char('\n'))));
    }
    void banks_data();
    void banks();
    void answersMatchTheBoard();
    void nameQuestionsMatchTheNameList_data();
    void nameQuestionsMatchTheNameList();
    void factAnswersMatchTheElementFacts();
    void tableTextsAreDrawable();
    void fontsAreInstalled();

private:
    LoadedContent content_;
};

void ContentTest::banks_data() {
    QTest::addColumn<QString>("code");
    for (const Language& language : kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void ContentTest::banks() {
    QFETCH(QString, code);
    const QStringList bank = content_.catalog().banks.value(code);
    QCOMPARE(bank.size(), content::kQuestions);
    QHash<QString, int> seen;
    const QFont font = boldGameFont();
    for (int i = 0; i < bank.size(); ++i) {
        const QString& text = bank[i];
        QVERIFY2(!text.trimmed().isEmpty(),
                 qPrintable(where(code, i, text) + QStringLiteral(" is empty")));
        QVERIFY2(text == text.trimmed(),
                 qPrintable(where(code, i, text) + QStringLiteral(" has spaces at an end")));
        QVERIFY2(!seen.contains(text),
                 qPrintable(where(code, i, text) +
                            QStringLiteral(" repeats entry %1").arg(seen.value(text) + 1)));
        seen.insert(text, i);
        const QString missing = missingGlyphs(text, font);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(where(code, i, text) + QStringLiteral(" cannot draw ") + missing));
    }
    // Past the element names come the facts; none may give its answer away by naming it.
    // Where a word only looks like the name: bank lines, each listed once with its reason.
    QSet<int> unlike;
    for (const QStringList& row : readTable(QStringLiteral("fact-stem-exceptions.tsv"))) {
        const QStringList codes = row.value(1).split(QLatin1Char(' '));
        if (codes.contains(QStringLiteral("*")) || codes.contains(code))
            unlike.insert(row.value(0).toInt());
    }
    const QList<int> answers = content_.catalog().answers;
    for (int i = 118; i < bank.size(); ++i) {
        const QString& name = bank[answers[i] - 1];
        const QString found = nameIn(bank[i], name, code);
        QVERIFY2(found.isEmpty() || (found != name && unlike.contains(i + 1)),
                 qPrintable(where(code, i, bank[i]) + QStringLiteral(" names its answer ") + name +
                            QStringLiteral(" as ") + found));
    }
}

void ContentTest::answersMatchTheBoard() {
    const QList<int> answers = content_.catalog().answers;
    QCOMPARE(answers.size(), content::kQuestions);
    // The first 118 questions name the elements in order; the facts point anywhere.
    for (int i = 0; i < 118; ++i)
        QCOMPARE(answers[i], i + 1);
    QCOMPARE(content_.catalog().elements.size(), 118);
}

void ContentTest::nameQuestionsMatchTheNameList_data() {
    QTest::addColumn<QString>("code");
    for (const Language& language : kLanguages)
        QTest::newRow(language.code) << QString::fromLatin1(language.code);
}

void ContentTest::nameQuestionsMatchTheNameList() {
    QFETCH(QString, code);
    const QList<QStringList> list = readTable(QStringLiteral("element-names.tsv"));
    QCOMPARE(list.size(), 119);
    // code and atomic number -> the bank's name, where the bank rightly differs.
    QHash<QString, QString> exceptions;
    for (const QStringList& row : readTable(QStringLiteral("element-name-exceptions.tsv"))) {
        QVERIFY2(row.size() == 4 && !row[3].isEmpty(), qPrintable(row.join(QLatin1Char('|'))));
        if (row[0] == code)
            exceptions.insert(row[1], row[2].normalized(QString::NormalizationForm_C));
    }
    const QHash<int, QString> names = listedNames(list, code);
    if (names.isEmpty()) QSKIP("the list has no names in this language");
    const QStringList bank = content_.catalog().banks.value(code);
    const QList<int> answers = content_.catalog().answers;
    QStringList wrong;
    for (int i = 0; i < 118; ++i) {
        const int element = answers.value(i);
        const QString asked = bank.value(i).normalized(QString::NormalizationForm_C);
        const QString number = QString::number(element);
        if (!names.contains(element)) continue;
        if (asked == names[element] || exceptions.value(number) == asked) continue;
        wrong << where(code, i, bank.value(i)) +
                     QStringLiteral(" asks for element %1, listed as \"%2\"")
                         .arg(element)
                         .arg(names[element]);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void ContentTest::factAnswersMatchTheElementFacts() {
    // The facts of every element: number, English name, class, mass, melting and boiling
    // points, electronegativity.
    struct Facts {
        int number;
        QString name;
        QString kind;
        double mass, melting, boiling, electronegativity;
    };
    const QList<QStringList> table = readTable(QStringLiteral("element-facts.tsv"));
    QCOMPARE(table.size(), 119);
    const QStringList head = table.first();
    const auto column = [&head](const char* name) { return head.indexOf(QLatin1String(name)); };
    QList<Facts> elements;
    for (const QStringList& row : table.mid(1)) {
        const auto number = [&row](qsizetype at) {
            bool ok = false;
            const double value = row.value(at).toDouble(&ok);
            return ok ? value : std::nan("");
        };
        elements.push_back({row[0].toInt(), row.value(column("name_en")),
                            row.value(column("class")), number(column("atomic_mass")),
                            number(column("melting_point_K")), number(column("boiling_point_K")),
                            number(column("electronegativity"))});
    }
    constexpr double kRoom = 298.15;
    using Pick = std::function<bool(const Facts&)>;
    const auto least = [&elements](const Pick& among, double Facts::*by, bool most = false) {
        int best = 0;
        double bestValue = 0;
        for (const Facts& e : elements) {
            const double v = e.*by;
            if (!among(e) || std::isnan(v)) continue;
            if (best == 0 || (most ? v > bestValue : v < bestValue)) {
                best = e.number;
                bestValue = v;
            }
        }
        return best;
    };
    const auto only = [&elements](const Pick& which) {
        int found = 0;
        for (const Facts& e : elements)
            if (which(e)) found = found == 0 ? e.number : -1;
        return found;
    };
    const auto named = [&elements](const char* stem) {
        return [&elements, stem] {
            int found = 0;
            for (const Facts& e : elements)
                if (e.name.startsWith(QLatin1String(stem))) found = found == 0 ? e.number : -1;
            return found;
        };
    };
    const Pick any = [](const Facts&) { return true; };
    const Pick metal = [](const Facts& e) { return e.kind == QLatin1String("metal"); };
    const auto liquid = [kRoom](const Facts& e) { return e.melting < kRoom && e.boiling > kRoom; };
    // English fact question -> the element the facts make its answer.
    const QList<std::pair<QString, std::function<int()>>> decided{
        {QStringLiteral("The lightest element"), [&] { return least(any, &Facts::mass); }},
        {QStringLiteral("The lightest metal"), [&] { return least(metal, &Facts::mass); }},
        {QStringLiteral("The most electronegative element"),
         [&] { return least(any, &Facts::electronegativity, true); }},
        {QStringLiteral("The metal with the highest melting point"),
         [&] { return least(metal, &Facts::melting, true); }},
        {QStringLiteral("The only metal that is liquid at room temperature"),
         [&] { return only([&](const Facts& e) { return metal(e) && liquid(e); }); }},
        {QStringLiteral("The only nonmetal that is liquid at room temperature"),
         [&] {
             return only(
                 [&](const Facts& e) { return e.kind == QLatin1String("nonmetal") && liquid(e); });
         }},
        {QStringLiteral("The element with the highest atomic number"),
         [&] { return int(elements.size()); }},
        {QStringLiteral("The metal named after the Titans"), named("Titan")},
        {QStringLiteral("The element named after Germany"), named("German")},
        {QStringLiteral("The element named after Europe"), named("Europ")},
        {QStringLiteral("The element named after Poland"), named("Polon")},
        {QStringLiteral("The element named after the planet Uranus"), named("Uran")},
        {QStringLiteral("The element named after Albert Einstein"), named("Einstein")},
        {QStringLiteral("The element named after Dmitri Mendeleev"), named("Mendele")},
    };
    const QStringList english = content_.catalog().banks.value(QStringLiteral("en"));
    const QList<int> answers = content_.catalog().answers;
    for (const auto& [question, answer] : decided) {
        const qsizetype i = english.indexOf(question);
        QVERIFY2(i >= 118, qPrintable(question + QStringLiteral(" is not a fact question")));
        const int expected = answer();
        QVERIFY2(expected > 0, qPrintable(question + QStringLiteral(": the facts decide nothing")));
        QVERIFY2(answers.value(i) == expected,
                 qPrintable(where(QStringLiteral("en"), int(i), question) +
                            QStringLiteral(" is answered by %1, the facts say %2")
                                .arg(answers.value(i))
                                .arg(expected)));
    }
}

void ContentTest::tableTextsAreDrawable() {
    const QFont font = boldGameFont();
    // The check itself: a character that no font has is reported, a rare one that Noto has is not.
    QVERIFY(!missingGlyphs(QString::fromUcs4(U"a\U0010FFFD"), font).isEmpty());
    QVERIFY(missingGlyphs(QString::fromUcs4(U"\U0002CB3B"), font).isEmpty());
    for (const auto& [from, text] : tableTexts(content_.catalog())) {
        QVERIFY2(!text.isEmpty(), qPrintable(from));
        const QString missing = missingGlyphs(text, font);
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 \"%2\" cannot draw %3").arg(from, text, missing)));
    }
}

void ContentTest::fontsAreInstalled() {
    // Without these Qt draws boxes and says nothing.
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Noto Sans", "Noto Sans CJK JP", "Noto Sans Devanagari",
                               "Noto Sans Bengali", "Noto Sans Thai"})
        QVERIFY2(families.contains(QString::fromLatin1(family)), family);
}

QTEST_MAIN(ContentTest)
#include "content_test.moc"
