// The whole order of play on the real screens and content, tapped as a player would, in an
// offscreen window: language, quiz length, ten answers, the results, the record on the menu.

#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "engine/file_store.h"
#include "game/manager.h"
#include "menus/quiz_menu.h"
#include "services/seconds.h"
#include "services/settings_keys.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

namespace {

template <typename Controller> Controller* controllerOf(ScreenHarness& game) {
    QQuickItem* screen = game.runtime().screens().currentScreen();
    return screen ? screen->findChild<Controller*>() : nullptr;
}

QString textOf(const QObject* controller, const char* label) {
    return controller->property(label).value<QObject*>()->property("text").toString();
}

bool shownOnScreen(ScreenHarness& game, const QObject* controller, const char* field) {
    return game.onScreen(qobject_cast<QQuickItem*>(controller->property(field).value<QObject*>()));
}

// Answers one quiz on the game screen: the first `right` taps on the right cell, the rest
// on a wrong one. Gives the time from the last tap until the results showed.
qint64 playQuiz(ScreenHarness& game, int questions, int right) {
    Manager* manager = controllerOf<Manager>(game);
    if (!manager) return -1;
    QElapsedTimer sinceLastTap;
    if (!quiz::answerByTaps(
            game, questions, [right](int tap) { return tap < right; },
            [&] {
                sinceLastTap.start();
                QTest::qWait(20);
            }))
        return -1;
    if (shownOnScreen(game, manager, "endScreen")) return 0;
    if (!QTest::qWaitFor([&] { return shownOnScreen(game, manager, "endScreen"); }, 3000))
        return -1;
    return sinceLastTap.elapsed();
}

} // namespace

class GameFlowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void firstLaunchToRecord();
    void tryAgainLoadsTheRecord();
    void languageMenuKeepsRecords();
    void touchAnswers();
};

void GameFlowTest::firstLaunchToRecord() {
    QTemporaryDir settingsFolder;
    {
        ScreenHarness game(settingsFolder.path());
        QVERIFY(game.start(QStringLiteral("LanguageMenu")));
        QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
        QVERIFY(game.tap(QStringLiteral("StartGameEN")));
        QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
        auto* menu = controllerOf<QuizMenu>(game);
        QVERIFY(menu);
        QCOMPARE(textOf(menu, "title"), QStringLiteral("Select the number of questions"));
        QVERIFY(!shownOnScreen(game, menu, "enkka10"));

        QVERIFY(game.tap(QStringLiteral("quiz10")));
        QVERIFY(game.waitForScreen(QStringLiteral("Game")));
        const qint64 wait = playQuiz(game, 10, 7);
        QVERIFY2(wait >= 950, qPrintable(QStringLiteral("results after %1 ms").arg(wait)));
        QVERIFY2(wait <= 2000, qPrintable(QStringLiteral("results after %1 ms").arg(wait)));
        auto* manager = controllerOf<Manager>(game);
        QCOMPARE(textOf(manager, "oikeitaTulos"), QStringLiteral("7"));
        QCOMPARE(textOf(manager, "vaariaTulos"), QStringLiteral("3"));
        QCOMPARE(textOf(manager, "oikeitaEnnatys"), QStringLiteral("7"));
        QCOMPARE(textOf(manager, "loppu"), QStringLiteral("Game over"));
        QVERIFY(game.onScreen(game.find(QStringLiteral("tryAgain"))));

        // The record is on its way to the disk when the panel shows, and reaches it whole.
        QVERIFY(game.runtime().store().waitForDisk());
        engine::FileStore disk(settingsFolder.path());
        const auto record = settings::readRecord(disk, 10);
        QVERIFY(record);
        QCOMPARE(record->correct, 7);
        QCOMPARE(record->wrong, 3);
        QCOMPARE(seconds::text(record->seconds), textOf(manager, "aikaTulos"));

        QVERIFY(game.tap(QStringLiteral("toMenu")));
        QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
        menu = controllerOf<QuizMenu>(game);
        QVERIFY(shownOnScreen(game, menu, "enkka10"));
        QCOMPARE(textOf(menu, "oikeita10"), QStringLiteral("7"));
        QCOMPARE(textOf(menu, "vaaria10"), QStringLiteral("3"));
        QVERIFY(!shownOnScreen(game, menu, "enkka25"));
    }
    // The next launch passes straight on to the quiz menu, records and all.
    ScreenHarness again(settingsFolder.path());
    QVERIFY(again.start(QStringLiteral("LanguageMenu")));
    QCOMPARE(again.currentScreen(), QStringLiteral("GameMenu"));
    QCOMPARE(textOf(controllerOf<QuizMenu>(again), "oikeita10"), QStringLiteral("7"));
}

void GameFlowTest::tryAgainLoadsTheRecord() {
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("de"));
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game")));
    QVERIFY(playQuiz(game, 10, 4) > 0);
    QVERIFY(game.tap(QStringLiteral("tryAgain")));
    QTRY_VERIFY(controllerOf<Manager>(game) && !controllerOf<Manager>(game)->finished());
    Manager* manager = controllerOf<Manager>(game);
    QCOMPARE(manager->oikEnnatys, 4);
    QCOMPARE(manager->vaarEnnatys, 6);
    QVERIFY(!shownOnScreen(game, manager, "endScreen"));
    QCOMPARE(manager->drawn().size(), 1);
    QVERIFY(!manager->currentQuestion().isEmpty());
    QCOMPARE(textOf(manager, "valikkoon"), QStringLiteral("Quizmenü"));
}

void GameFlowTest::languageMenuKeepsRecords() {
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("fi"));
    game.runtime().store().setInt(settings::kQuestionCount, 25);
    settings::writeRecord(game.runtime().store(), 25, 20, 120);
    QVERIFY(game.start(QStringLiteral("LanguageMenu")));
    QCOMPARE(game.currentScreen(), QStringLiteral("GameMenu"));
    QVERIFY(game.tap(QStringLiteral("languageMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    QVERIFY(!game.runtime().store().hasKey(settings::kLanguage));
    QVERIFY(game.tap(QStringLiteral("StartGameJA")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    auto* menu = controllerOf<QuizMenu>(game);
    QCOMPARE(textOf(menu, "kieli"), QStringLiteral("言語メニュー"));
    QCOMPARE(textOf(menu, "aika25"), QStringLiteral("120 s"));
    QCOMPARE(game.runtime().store().getInt(settings::kQuestionCount), 25);
}

void GameFlowTest::touchAnswers() {
    ScreenHarness game;
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game")));
    auto* manager = controllerOf<Manager>(game);
    // The test owns the device QtTest makes; it goes before the window does.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QQuickItem* right = game.find(QStringLiteral("cell%1").arg(manager->currentAnswer()));
    QVERIFY(game.onScreen(right));
    const QPoint at = right->mapToScene(QPointF(right->width() / 2, right->height() / 2)).toPoint();
    QTest::touchEvent(&game.runtime().window(), finger.get()).press(0, at);
    QTest::touchEvent(&game.runtime().window(), finger.get()).release(0, at);
    QTRY_COMPARE(manager->correct(), 1);
    // A finger that slides off the cell before lifting answers nothing.
    QQuickItem* cell = game.find(QStringLiteral("cell1"));
    const QPoint from = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    QTest::touchEvent(&game.runtime().window(), finger.get()).press(0, from);
    QTest::touchEvent(&game.runtime().window(), finger.get()).move(0, from + QPoint(0, 200));
    QTest::touchEvent(&game.runtime().window(), finger.get()).release(0, from + QPoint(0, 200));
    QTest::qWait(50);
    QCOMPARE(manager->correct() + manager->wrong(), 1);
}

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
