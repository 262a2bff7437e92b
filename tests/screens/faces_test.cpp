// Each language's letters in its own face. The same Han character takes a different form in
// the Japanese, Simplified and Traditional Chinese faces (and Hangul belongs with the Korean
// face), so the language screen draws each caption with the face its language names, and
// the quiz menu, the game screen and the results draw every text of a chosen language with
// that face, whatever face the system would pick; every other language keeps the game's own
// face. Registered three times: with the system as it comes, with a locale (Hong Kong) whose
// face no language names and which fontconfig then picks even for Latin letters, and with
// another face than the game's as the system's usual sans-serif.

#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "game/manager.h"
#include "services/languages.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <algorithm>

namespace {

bool isEastAsian(uint code) {
    switch (QChar::script(code)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return true;
    default:
        return false;
    }
}

// The faces that draw the East Asian characters of a text, each laid out alone with the font
// and its fallbacks, as the text's own layout picks a face for it.
QSet<QString> eastAsianFaces(const QString& text, const QFont& font) {
    QSet<QString> faces;
    for (const uint code : text.toUcs4()) {
        if (!isEastAsian(code)) continue;
        QTextLayout layout(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            faces.insert(run.rawFont().familyName());
    }
    return faces;
}

QString faceList(const QSet<QString>& faces) {
    QStringList names(faces.cbegin(), faces.cend());
    names.sort();
    return names.join(QStringLiteral(", "));
}

// "text" drawn with faces other than the one given, or nothing.
QString wrongFaceOf(const QString& text, const QFont& font, const QString& face) {
    const QSet<QString> faces = eastAsianFaces(text, font);
    if (faces.isEmpty() || faces == QSet<QString>{face}) return {};
    return QStringLiteral("\"%1\" is drawn with %2").arg(text, faceList(faces));
}

// Every visible text of the screen in front whose East Asian letters are not in the face.
QStringList wrongFaces(ScreenHarness& game, const QString& face) {
    QStringList faults;
    for (QQuickItem* item : allItems(game.runtime().screens().currentScreen())) {
        if (!item->inherits("QQuickText") || !item->isVisible()) continue;
        const QString fault = wrongFaceOf(item->property("text").toString(),
                                          item->property("font").value<QFont>(), face);
        if (!fault.isEmpty()) faults << game.currentScreen() + QStringLiteral(": ") + fault;
    }
    return faults;
}

struct EastAsianLanguage {
    QString code;
    QString ownName;
    QString face;
};

// The face each East Asian language must be drawn in, kept apart from the game's table so
// that faces swapped there are caught: the texts are checked against the family that the
// font data actually drawing them names itself.
const QHash<QString, QString>& givenFaces() {
    static const QHash<QString, QString> faces{
        {QStringLiteral("ja"), QStringLiteral("Noto Sans CJK JP")},
        {QStringLiteral("ko"), QStringLiteral("Noto Sans CJK KR")},
        {QStringLiteral("zh"), QStringLiteral("Noto Sans CJK SC")},
        {QStringLiteral("zhtw"), QStringLiteral("Noto Sans CJK TC")}};
    return faces;
}

QList<EastAsianLanguage> eastAsianLanguages() {
    QList<EastAsianLanguage> languages;
    for (const Language& language : kLanguages)
        if (*language.face)
            languages.push_back({QString::fromLatin1(language.code),
                                 QString::fromUtf8(language.ownName),
                                 givenFaces().value(QString::fromLatin1(language.code))});
    return languages;
}

QString handlerOf(const QString& code) { return QStringLiteral("StartGame") + code.toUpper(); }

} // namespace

class FacesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tellsTheFacesApart_data();
    void tellsTheFacesApart();
    void captions_data() { addLanguageRows(); }
    void captions();
    void chosenLanguage_data() { addLanguageRows(); }
    void chosenLanguage();
    void storedLanguage_data();
    void storedLanguage();
    void othersKeepTheGamesFace_data();
    void othersKeepTheGamesFace();

private:
    static void addLanguageRows();
};

void FacesTest::initTestCase() {
    // The game's own face, as the program sets it at start.
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));
    QVERIFY(loadGameContent());
    // Japanese, both Chinese and Korean: each names a face of its own, each a different one.
    const QList<EastAsianLanguage> languages = eastAsianLanguages();
    QCOMPARE(languages.size(), givenFaces().size());
    for (const EastAsianLanguage& language : languages)
        QVERIFY2(!language.face.isEmpty(), qPrintable(language.code));
}

void FacesTest::addLanguageRows() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("face");
    for (const EastAsianLanguage& language : eastAsianLanguages())
        QTest::newRow(qPrintable(language.code))
            << language.code << language.ownName << language.face;
}

// The check itself: a character the regions write alike is still told apart by its face,
// and a text with no East Asian letters is never at fault.
void FacesTest::tellsTheFacesApart_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("fault");
    const QString sc = givenFaces().value(QStringLiteral("zh"));
    const QString tc = givenFaces().value(QStringLiteral("zhtw"));
    const QString jp = givenFaces().value(QStringLiteral("ja"));
    QTest::newRow("simplified as traditional") << sc << QStringLiteral("语言") << tc << true;
    QTest::newRow("japanese as simplified") << jp << QStringLiteral("化骨直角") << sc << true;
    QTest::newRow("its own face") << tc << QStringLiteral("語言 10") << tc << false;
    QTest::newRow("latin only") << sc << QStringLiteral("Metals") << tc << false;
}

void FacesTest::tellsTheFacesApart() {
    QFETCH(QString, face);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, fault);
    QCOMPARE(!wrongFaceOf(text, QFont(face), expected).isEmpty(), fault);
}

// Each East Asian language's caption among the 40, in its own face, while no language is
// chosen.
void FacesTest::captions() {
    QFETCH(QString, code);
    QFETCH(QString, ownName);
    QFETCH(QString, face);
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), QSize(844, 390)));
    QQuickItem* button = game.find(handlerOf(code));
    QVERIFY(button);
    bool seen = false;
    for (QQuickItem* item : allItems(button)) {
        if (!item->inherits("QQuickText") || item->property("text").toString() != ownName) continue;
        seen = true;
        const QFont font = item->property("font").value<QFont>();
        QCOMPARE(eastAsianFaces(ownName, font), QSet<QString>{face});
        // Its size and weight are the caption's, as for every other language.
        QVERIFY(font.bold());
        QVERIFY(font.pixelSize() >= 12);
    }
    QVERIFY(seen);
    // The other captions keep the system's faces: none of them comes out in this one.
    const QString english = QStringLiteral("English");
    QQuickItem* englishButton = game.find(handlerOf(QStringLiteral("en")));
    QVERIFY(englishButton);
    for (QQuickItem* item : allItems(englishButton))
        if (item->property("text").toString() == english)
            QVERIFY(!item->property("font").value<QFont>().families().contains(face));
}

// A language chosen on the language screen: its quiz menu, its game screen with every
// question of its bank, its results and the menu again; then the language screen once more,
// where the next East Asian language is chosen and drawn in its own face, not the first's.
void FacesTest::chosenLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, face);
    const QList<EastAsianLanguage> languages = eastAsianLanguages();
    qsizetype at = 0;
    while (languages[at].code != code)
        ++at;
    const EastAsianLanguage& next = languages[(at + 1) % languages.size()];

    ScreenHarness game;
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), QSize(844, 390)));
    QStringList faults;
    QVERIFY(game.tap(handlerOf(code)));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    faults += wrongFaces(game, face);

    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    faults += wrongFaces(game, face);
    QQuickItem* question = game.find(QStringLiteral("question"));
    QVERIFY(question);
    const QFont questionFont = question->property("font").value<QFont>();
    for (const QString& text : game.session().content().bank(code))
        if (const QString fault = wrongFaceOf(text, questionFont, face); !fault.isEmpty())
            faults << QStringLiteral("question: ") + fault;
    // A picture to look at: a question with a bone (骨), whose inner stroke the Japanese,
    // Simplified and Traditional faces each turn another way.
    for (const QString& text : game.session().content().bank(code))
        if (text.contains(QChar(0x9AA8))) {
            question->setProperty("text", text);
            QTest::qWait(30);
            QDir().mkpath(QStringLiteral("renders"));
            QVERIFY(game.grab().save(QStringLiteral("renders/faces-game-%1.png").arg(code)));
            break;
        }

    QVERIFY(quiz::answerByTaps(game, 10, [](int tap) { return tap % 2 == 0; }));
    QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find(QStringLiteral("tryAgain"))); },
                            3000));
    faults += wrongFaces(game, face);
    QVERIFY(game.tap(QStringLiteral("toMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    faults += wrongFaces(game, face);

    QVERIFY(game.tap(QStringLiteral("languageMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    QVERIFY(game.tap(handlerOf(next.code)));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    for (const QString& fault : wrongFaces(game, next.face))
        faults << next.code + QStringLiteral(" after ") + code + QStringLiteral(": ") + fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A language stored from an earlier session: the first screen is drawn in its face at once.
void FacesTest::storedLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("screen");
    for (const EastAsianLanguage& language : eastAsianLanguages())
        for (const char* screen : {"LanguageMenu", "Game"})
            QTest::addRow("%s-%s", qPrintable(language.code), screen)
                << language.code << language.face << QString::fromLatin1(screen);
}

void FacesTest::storedLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, face);
    QFETCH(QString, screen);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, code);
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(screen, QSize(390, 844)));
    // The language screen sends a player with a stored language on to the quiz menu.
    QVERIFY(
        game.waitForScreen(screen == QLatin1String("Game") ? screen : QStringLiteral("GameMenu")));
    const QStringList faults = wrongFaces(game, face);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The language screen and the screens of a language without a face of its own are drawn
// with the game's face, also after an East Asian language had its face first.
void FacesTest::othersKeepTheGamesFace_data() {
    // The languages chosen in turn, each left for the language screen again but the last;
    // and whether the last is left too.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("backToLanguages");
    QTest::newRow("language screen, first start") << QStringList{} << false;
    QTest::newRow("German quiz menu") << QStringList{QStringLiteral("de")} << false;
    QTest::newRow("German quiz menu after Japanese")
        << QStringList{QStringLiteral("ja"), QStringLiteral("de")} << false;
    QTest::newRow("language screen after Chinese") << QStringList{QStringLiteral("zh")} << true;
}

void FacesTest::othersKeepTheGamesFace() {
    QFETCH(QStringList, chosen);
    QFETCH(bool, backToLanguages);
    const QString own = QStringLiteral("Noto Sans");
    if (QFontInfo(QFont(QStringLiteral("Sans Serif"))).family() == own)
        QSKIP("the system's usual face is the game's own here, so a mix-up would not show");
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), QSize(844, 390)));
    for (qsizetype at = 0; at < chosen.size(); ++at) {
        QVERIFY(game.tap(handlerOf(chosen[at])));
        QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
        if (at + 1 == chosen.size() && !backToLanguages) break;
        QVERIFY(game.tap(QStringLiteral("languageMenu")));
        QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    }
    QStringList faults;
    for (QQuickItem* item : allItems(game.runtime().screens().currentScreen())) {
        const QString text = item->property("text").toString();
        if (!item->inherits("QQuickText") || !item->isVisible() || text.isEmpty()) continue;
        // Latin letters only: the other scripts come from the game's other faces.
        if (std::any_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c.isLetter() && c.script() != QChar::Script_Latin; }))
            continue;
        const QString family = QFontInfo(item->property("font").value<QFont>()).family();
        if (family != own) faults << QStringLiteral("\"%1\" in %2").arg(text, family);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(FacesTest)
#include "faces_test.moc"
