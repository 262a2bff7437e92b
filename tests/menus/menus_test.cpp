// The language screen and the quiz menu: what they store, what they show, where they lead,
// and the backdrop every screen draws.

#include "../support/fakes.h"
#include "../support/record_keys.h"
#include "menus/language_controller.h"
#include "menus/quiz_menu.h"
#include "services/backdrop_picker.h"
#include "services/languages.h"
#include "services/settings_keys.h"

#include <QFile>
#include <QTest>

namespace {

// One menu screen's controller with its sound effects, labels and services.
template <typename Screen> struct MenuFixture {
    MenuFixture() {
        fakes::fillObjectFields(screen, owner);
        screen.ac = &sounds.ac;
        screen.taustat = fakes::backdrops();
        services.store = &store;
        services.random = &random;
        services.screens = &loader;
    }
    void open() {
        screen.attach(services);
        engine::runLoadSteps({&screen}, [this] { return !loader.loads.isEmpty(); });
    }
    QString text(const char* field) const { return fakes::textOf(fakes::field(screen, field)); }
    bool shown(const char* field) const { return fakes::shown(fakes::field(screen, field)); }

    fakes::MemoryStore store;
    fakes::ScriptedRandom random;
    fakes::RecordingLoader loader;
    engine::Services services;
    QObject owner;
    fakes::CountedSounds sounds;
    fakes::CountingSound& click = sounds.click;
    Screen screen;
};

void storeRecord(fakes::MemoryStore& store, int mode, int correct, int wrong, int seconds) {
    store.setInt(settings::correctKey(mode), correct);
    store.setInt(settings::wrongKey(mode), wrong);
    store.setInt(settings::secondsKey(mode), seconds);
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    void freshInstallWaitsForAChoice();
    void storedLanguagePassesStraightOn_data();
    void storedLanguagePassesStraightOn();
    void languageButtons_data();
    void languageButtons();
    void quizMenuShowsStoredRecords_data();
    void quizMenuShowsStoredRecords();
    void quizModeButtons_data();
    void quizModeButtons();
    void languageMenuButtonDeletesOnlyTheLanguage();
    void quizMenuTexts_data();
    void quizMenuTexts();
    void backdropDraw_data();
    void backdropDraw();
};

void MenusTest::freshInstallWaitsForAChoice() {
    MenuFixture<LanguageController> menu;
    menu.random.script = {13};
    menu.open();
    QVERIFY(menu.loader.loads.isEmpty());
    QCOMPARE(menu.store.writes, 0);
    QCOMPARE(menu.click.plays, 0);
    QCOMPARE(fakes::field(menu.screen, "tausta")->property("source").toUrl(),
             menu.screen.taustat[13]);
}

void MenusTest::storedLanguagePassesStraightOn_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("passes");
    QTest::newRow("Swedish") << QVariant(QStringLiteral("sv")) << true;
    // A value that names none of the languages is no language: the player chooses.
    QTest::newRow("unknown code") << QVariant(QStringLiteral("xx")) << false;
    QTest::newRow("upper case") << QVariant(QStringLiteral("SV")) << false;
    QTest::newRow("a number") << QVariant(5) << false;
}

void MenusTest::storedLanguagePassesStraightOn() {
    QFETCH(QVariant, stored);
    QFETCH(bool, passes);
    MenuFixture<LanguageController> menu;
    if (stored.typeId() == QMetaType::Int)
        menu.store.setInt(settings::kLanguage, stored.toInt());
    else
        menu.store.setText(settings::kLanguage, stored.toString());
    menu.store.writes = 0;
    menu.open();
    QCOMPARE(menu.loader.loads, passes ? QStringList{QStringLiteral("GameMenu")} : QStringList());
    QCOMPARE(menu.screen.lang, passes ? stored.toString() : QString());
    QCOMPARE(menu.click.plays, 0);
    QCOMPARE(menu.store.writes, 0);
}

void MenusTest::languageButtons_data() {
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QString>("code");
    QTest::newRow("Afrikaans") << QByteArray("StartGameAF") << "af";
    QTest::newRow("Finnish") << QByteArray("StartGameFI") << "fi";
    QTest::newRow("Turkish is tu") << QByteArray("StartGameTU") << "tu";
    QTest::newRow("Serbian") << QByteArray("StartGameSR") << "sr";
    QTest::newRow("simplified Chinese") << QByteArray("StartGameZH") << "zh";
    QTest::newRow("traditional Chinese is zhtw") << QByteArray("StartGameZHTW") << "zhtw";
}

void MenusTest::languageButtons() {
    QFETCH(QByteArray, handler);
    QFETCH(QString, code);
    MenuFixture<LanguageController> menu;
    menu.open();
    QVERIFY(fakes::press(menu.screen, handler.constData()));
    QCOMPARE(menu.click.plays, 1);
    QCOMPARE(menu.screen.lang, code);
    QCOMPARE(menu.store.getText(settings::kLanguage), code);
    QCOMPARE(menu.loader.loads, QStringList{QStringLiteral("GameMenu")});
}

void MenusTest::quizMenuShowsStoredRecords_data() {
    QTest::addColumn<QStringList>("keysOf10");
    QTest::addColumn<bool>("shown10");
    for (const auto& [name, keys] : recordKeySets(10))
        QTest::newRow(name.constData()) << keys << (keys.size() == 3);
}

void MenusTest::quizMenuShowsStoredRecords() {
    QFETCH(QStringList, keysOf10);
    QFETCH(bool, shown10);
    MenuFixture<QuizMenu> menu;
    const QList<int> values{7, 3, 42};
    const QStringList all{settings::correctKey(10), settings::wrongKey(10),
                          settings::secondsKey(10)};
    for (const QString& key : keysOf10)
        menu.store.setInt(key, values[all.indexOf(key)]);
    // The 25 and 75 records stand whatever the 10 record is; 50 and 100 have none.
    storeRecord(menu.store, 25, 20, 5, 0);
    storeRecord(menu.store, 75, 70, 5, 300);
    fakes::field(menu.screen, "oikeita10")->setProperty("text", QStringLiteral("content"));
    menu.open();

    QCOMPARE(menu.shown("enkka10"), shown10);
    QCOMPARE(menu.text("oikeita10"), shown10 ? QStringLiteral("7") : QStringLiteral("content"));
    if (shown10) {
        QCOMPARE(menu.text("vaaria10"), QStringLiteral("3"));
        QCOMPARE(menu.text("aika10"), QStringLiteral("42 s"));
        QCOMPARE(menu.screen.time10, 42);
    }
    QVERIFY(menu.shown("enkka25"));
    QCOMPARE(menu.text("aika25"), QStringLiteral("0 s"));
    QVERIFY(!menu.shown("enkka50"));
    QVERIFY(menu.shown("enkka75"));
    QCOMPARE(menu.text("oikeita75"), QStringLiteral("70"));
    QCOMPARE(menu.screen.vaar75, 5);
    QVERIFY(!menu.shown("enkka100"));
    QCOMPARE(menu.store.writes, keysOf10.size() + 6);
}

void MenusTest::quizModeButtons_data() {
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<int>("count");
    QTest::newRow("10") << QByteArray("kymmenen") << 10;
    QTest::newRow("25") << QByteArray("kakskytviisi") << 25;
    QTest::newRow("50") << QByteArray("viisikymmenta") << 50;
    QTest::newRow("75") << QByteArray("seitsemankytviisi") << 75;
    QTest::newRow("100") << QByteArray("sata") << 100;
}

void MenusTest::quizModeButtons() {
    QFETCH(QByteArray, handler);
    QFETCH(int, count);
    MenuFixture<QuizMenu> menu;
    menu.store.setInt(settings::kQuestionCount, 75);
    menu.open();
    QVERIFY(fakes::press(menu.screen, handler.constData()));
    QCOMPARE(menu.click.plays, 1);
    QCOMPARE(menu.store.getInt(settings::kQuestionCount), count);
    QCOMPARE(menu.loader.loads, QStringList{QStringLiteral("Game")});
}

void MenusTest::languageMenuButtonDeletesOnlyTheLanguage() {
    MenuFixture<QuizMenu> menu;
    menu.store.setText(settings::kLanguage, QStringLiteral("de"));
    menu.store.setInt(settings::kQuestionCount, 50);
    storeRecord(menu.store, 50, 40, 10, 99);
    menu.open();
    QVERIFY(fakes::press(menu.screen, "vaihdaKieli"));
    QCOMPARE(menu.click.plays, 1);
    QVERIFY(!menu.store.hasKey(settings::kLanguage));
    QCOMPARE(menu.store.getInt(settings::kQuestionCount), 50);
    QVERIFY(settings::readRecord(menu.store, 50).has_value());
    QCOMPARE(menu.loader.loads, QStringList{QStringLiteral("LanguageMenu")});

    // Back on the language screen, which now waits for a new choice.
    MenuFixture<LanguageController> languages;
    languages.store.values = menu.store.values;
    languages.open();
    QVERIFY(languages.loader.loads.isEmpty());
}

void MenusTest::quizMenuTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("languageButton");
    const QString none = QStringLiteral("content");
    // Every language, from a list kept apart from the game's table.
    QFile given(QStringLiteral(MENUS_TEST_DATA "/quiz_menu_texts.tsv"));
    QVERIFY(given.open(QIODevice::ReadOnly));
    int rows = 0;
    for (const QByteArray& line : given.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 3);
        QTest::newRow(qPrintable(fields[0])) << fields[0] << fields[1] << fields[2];
        ++rows;
    }
    QCOMPARE(rows, int(kLanguages.size()));
    QTest::newRow("no and sv share a text") << "no"
                                            << "Velg antall spørsmål"
                                            << "Språkmeny";
    QTest::newRow("upper case") << "EN" << none << none;
    QTest::newRow("no stored language") << "" << none << none;
    QTest::newRow("unknown code") << "xx" << none << none;
}

void MenusTest::quizMenuTexts() {
    QFETCH(QString, code);
    MenuFixture<QuizMenu> menu;
    if (!code.isEmpty()) menu.store.setText(settings::kLanguage, code);
    for (const char* label : {"title", "kieli"})
        fakes::field(menu.screen, label)->setProperty("text", QStringLiteral("content"));
    menu.open();
    const bool known =
        std::any_of(kLanguages.begin(), kLanguages.end(),
                    [&code](const Language& row) { return code == QLatin1String(row.code); });
    QCOMPARE(menu.screen.lang, known ? code : QString());
    QTEST(menu.text("title"), "title");
    QTEST(menu.text("kieli"), "languageButton");
}

void MenusTest::backdropDraw_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("shown");
    QTest::newRow("first of 20") << 20 << 0 << 0;
    QTest::newRow("last of 20") << 20 << 19 << 19;
    QTest::newRow("more than 20: the 21st is never shown") << 25 << 19 << 19;
    QTest::newRow("fewer than 20 wrap around") << 7 << 15 << 1;
    QTest::newRow("none: the picture stays") << 0 << 4 << -1;
}

void MenusTest::backdropDraw() {
    QFETCH(int, pictures);
    QFETCH(int, drawn);
    QFETCH(int, shown);
    const QList<QUrl> backdrops = fakes::backdrops(pictures);
    fakes::ScriptedRandom random;
    random.script = {drawn};
    QObject image;
    image.setProperty("source", QUrl(QStringLiteral("qrc:/content.png")));
    pickBackdrop(random, backdrops, &image);
    QCOMPARE(random.ranges, (std::vector<std::pair<int, int>>{{0, 20}}));
    QCOMPARE(image.property("source").toUrl(),
             shown < 0 ? QUrl(QStringLiteral("qrc:/content.png")) : backdrops[shown]);
}

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
