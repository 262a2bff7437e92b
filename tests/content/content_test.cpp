// The built-in content: every question bank complete and without repeats, every text of
// the game drawable with the installed fonts, the answers and the board consistent.

#include "../support/screen_harness.h"
#include "game/game_texts.h"
#include "glyphs.h"
#include "menus/quiz_menu_texts.h"
#include "readers/content_parsers.h"
#include "services/language_codes.h"

#include <QFontDatabase>
#include <QSet>
#include <QTest>

namespace {

QString where(const QString& code, int entry, const QString& text) {
    return QStringLiteral("%1 entry %2 \"%3\"").arg(code).arg(entry + 1).arg(text);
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
    for (const GameTextRow& row : kGameTexts) {
        const QString code = QString::fromLatin1(row.code);
        for (const char* text : {row.metalli, row.puolimetalli, row.epametalli, row.loppu,
                                 row.tulos, row.enkka, row.uusi, row.valikkoon})
            texts.push_back({code + QStringLiteral(" game screen"), QString::fromUtf8(text)});
    }
    for (const QuizMenuTextRow& row : kQuizMenuTexts) {
        const QString code = QString::fromLatin1(row.code);
        texts.push_back({code + QStringLiteral(" quiz menu"), QString::fromUtf8(row.title)});
        texts.push_back({code + QStringLiteral(" quiz menu"), QString::fromUtf8(row.kieli)});
    }
    for (const char* code : kLanguageCodes) {
        const QVariantMap own = content.ownTexts.value(QLatin1String(code));
        for (auto text = own.cbegin(); text != own.cend(); ++text)
            texts.push_back({QLatin1String(code) + QStringLiteral(" own text ") + text.key(),
                             text.value().toString()});
    }
    return texts;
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
    void tableTextsAreDrawable();
    void fontsAreInstalled();

private:
    LoadedContent content_;
};

void ContentTest::banks_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : kLanguageCodes)
        QTest::newRow(code) << QString::fromLatin1(code);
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
    const QList<int> answers = content_.catalog().answers;
    for (int i = 118; i < bank.size(); ++i) {
        const QString& name = bank[answers[i] - 1];
        QVERIFY2(!bank[i].contains(name, Qt::CaseInsensitive),
                 qPrintable(where(code, i, bank[i]) + QStringLiteral(" names its answer ") + name));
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
