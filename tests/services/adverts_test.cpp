// The advertising start-up and the full-screen advert: the right identifiers for the
// platform, one load per quiz two questions before its end, and a game that plays the same
// whatever the service answers, or when it never answers.

#include "../game/game_screen_fixture.h"
#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "engine/adverts/offline_adverts.h"
#include "services/ad_mana.h"
#include "services/settings_keys.h"

#include <QSignalSpy>
#include <QTest>

using engine::OfflineAdverts;
using engine::RunningPlatform;

Q_DECLARE_METATYPE(engine::RunningPlatform)
Q_DECLARE_METATYPE(engine::OfflineAdverts::Answer)

namespace {

// Notes what the service answered to a load.
class LoadAnswers final : public QObject, public engine::AdvertLoadListener {
public:
    void onAdvertLoaded(const QString& unit) override {
        answers << QStringLiteral("loaded ") + unit;
    }
    void onAdvertFailedToLoad(const QString& unit, const QString&) override {
        answers << QStringLiteral("failed ") + unit;
    }
    QStringList answers;
};

// Everything a player could see or the game keeps after one quiz.
struct Outcome {
    QStringList screens;
    QStringList results;
    QHash<QString, QString> stored;
    bool operator==(const Outcome&) const = default;
};

char* toString(const Outcome& o) {
    QStringList stored;
    for (auto it = o.stored.begin(); it != o.stored.end(); ++it)
        stored << it.key() + QLatin1Char('=') + it.value();
    stored.sort();
    return qstrdup(
        qPrintable(QStringLiteral("screens %1; results %2; stored %3")
                       .arg(o.screens.join(QLatin1Char(',')), o.results.join(QLatin1Char(',')),
                            stored.join(QLatin1Char(',')))));
}

Outcome playQuiz(OfflineAdverts::Answer answer) {
    Outcome outcome;
    ScreenHarness game(QString(), false, 7);
    game.runtime().adverts().answerStarts(answer);
    game.runtime().adverts().answerLoads(answer);
    QObject::connect(&game.runtime().screens(), &engine::ScreenManager::screenStarted,
                     [&](const QString& name) { outcome.screens << name; });
    if (!game.start(QStringLiteral("LanguageMenu")) || !game.tap(QStringLiteral("StartGameEN")) ||
        !game.waitForScreen(QStringLiteral("GameMenu")) || !game.tap(QStringLiteral("quiz10")) ||
        !game.waitForScreen(QStringLiteral("Game")))
        return outcome;
    auto* manager = game.runtime().screens().currentScreen()->findChild<Manager*>();
    quiz::answerByTaps(game, 10, [](int tap) { return tap % 3 != 0; });
    if (!QTest::qWaitFor([&] { return game.onScreen(game.find(QStringLiteral("toMenu"))); }, 3000))
        return outcome;
    for (const char* label :
         {"oikeitaTulos", "vaariaTulos", "oikeitaEnnatys", "vaariaEnnatys", "loppu"})
        outcome.results << manager->property(label).value<QObject*>()->property("text").toString();
    game.tap(QStringLiteral("toMenu"));
    game.waitForScreen(QStringLiteral("GameMenu"));
    game.runtime().store().waitForDisk();
    engine::FileStore disk(game.settingsFolder());
    for (const QString& key :
         {settings::kLanguage, settings::correctKey(10), settings::wrongKey(10)})
        outcome.stored.insert(key, disk.hasKey(key)
                                       ? disk.getText(key) + QString::number(disk.getInt(key))
                                       : QString());
    return outcome;
}

} // namespace

class AdvertsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void startUp_data();
    void startUp();
    void answersComeAfterTheCall();
    void loadTwoQuestionsBeforeTheEnd_data();
    void loadTwoQuestionsBeforeTheEnd();
    void gamePlaysTheSameWhateverTheServiceAnswers();
    void serviceStartsOncePerRun();
};

void AdvertsTest::startUp_data() {
    QTest::addColumn<RunningPlatform>("platform");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("iosUnit");
    QTest::addColumn<QString>("gameId");
    QTest::addColumn<QString>("unit");
    QTest::newRow("iOS") << RunningPlatform::IOS << false << "ios-unit"
                         << "ios-game"
                         << "ios-unit";
    QTest::newRow("iOS, test mode") << RunningPlatform::IOS << true << "ios-unit"
                                    << "ios-game"
                                    << "ios-unit";
    QTest::newRow("iOS, no unit given") << RunningPlatform::IOS << false << ""
                                        << "ios-game"
                                        << "video";
    QTest::newRow("Android") << RunningPlatform::Android << false << "ios-unit"
                             << "android-game"
                             << "android-unit";
    QTest::newRow("Android, test mode") << RunningPlatform::Android << true << "ios-unit"
                                        << "android-game"
                                        << "android-unit";
    QTest::newRow("another platform") << RunningPlatform::Other << true << "ios-unit"
                                      << "android-game"
                                      << "android-unit";
}

void AdvertsTest::startUp() {
    QFETCH(RunningPlatform, platform);
    QFETCH(bool, testMode);
    QFETCH(QString, iosUnit);
    OfflineAdverts service;
    engine::Services services;
    services.adverts = &service;
    services.platform = platform;

    AdMana mana;
    mana.setProperty("androidGameId", QStringLiteral("android-game"));
    mana.setProperty("iOSGameId", QStringLiteral("ios-game"));
    mana.setProperty("testMode", testMode);
    mana.attach(services);
    mana.create();
    QCOMPARE(service.starts().size(), 1);
    QTEST(service.starts().first().gameId, "gameId");
    QCOMPARE(service.starts().first().testMode, testMode);
    QTEST(mana.gameId(), "gameId");

    engine::Interstitial advert;
    advert.iosUnitId = iosUnit;
    advert.androidUnitId = QStringLiteral("android-unit");
    advert.attach(services);
    advert.create();
    advert.load();
    QCOMPARE(service.loads().size(), 1);
    QTEST(service.loads().first(), "unit");
}

void AdvertsTest::answersComeAfterTheCall() {
    OfflineAdverts service;
    auto* answers = new LoadAnswers;
    service.load(QStringLiteral("video"), answers);
    QVERIFY(answers->answers.isEmpty());
    QTRY_COMPARE(answers->answers, QStringList{QStringLiteral("loaded video")});

    service.answerLoads(OfflineAdverts::Answer::Fail);
    service.load(QStringLiteral("video"), answers);
    QTRY_COMPARE(answers->answers.size(), 2);
    QCOMPARE(answers->answers.last(), QStringLiteral("failed video"));

    // A listener gone before the answer (its screen was left) hears nothing, and nothing breaks.
    service.answerLoads(OfflineAdverts::Answer::Succeed);
    service.load(QStringLiteral("video"), answers);
    delete answers;
    QTest::qWait(20);
}

void AdvertsTest::loadTwoQuestionsBeforeTheEnd_data() {
    QTest::addColumn<int>("questions");
    for (int mode : settings::kQuizModes)
        QTest::addRow("%d", mode) << mode;
}

void AdvertsTest::loadTwoQuestionsBeforeTheEnd() {
    QFETCH(int, questions);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, questions);
    game.open();
    for (int tap = 1; tap <= questions; ++tap) {
        game.tapRight();
        QCOMPARE(game.adverts.loads().size(), tap >= questions - 2 ? 1 : 0);
    }
    QVERIFY(game.manager.finished());
}

void AdvertsTest::gamePlaysTheSameWhateverTheServiceAnswers() {
    const Outcome working = playQuiz(OfflineAdverts::Answer::Succeed);
    QCOMPARE(working.screens, (QStringList{"LanguageMenu", "GameMenu", "Game", "GameMenu"}));
    QCOMPARE(playQuiz(OfflineAdverts::Answer::Fail), working);
    // A service that never answers holds nothing up.
    QCOMPARE(playQuiz(OfflineAdverts::Answer::Never), working);
}

void AdvertsTest::serviceStartsOncePerRun() {
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu")));
    QVERIFY(game.tap(QStringLiteral("StartGameFI")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QVERIFY(game.tap(QStringLiteral("languageMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    // Each visit of the language screen asks; the service starts up once.
    QCOMPARE(game.runtime().adverts().startCalls(), 2);
    QCOMPARE(game.runtime().adverts().starts().size(), 1);
    QCOMPARE(game.runtime().adverts().starts().first().gameId,
             QStringLiteral("element-quiz-android"));
    QVERIFY(game.runtime().adverts().starts().first().testMode);
}

QTEST_MAIN(AdvertsTest)
#include "adverts_test.moc"
