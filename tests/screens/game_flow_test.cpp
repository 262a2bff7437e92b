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
#include <QFile>
#include <QLineF>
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

QPointF centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Whether the item stands over the cell: a pulse scales it about its centre.
bool over(const QQuickItem* item, ScreenHarness& game, int cell) {
    const QQuickItem* target = game.find(QStringLiteral("cell%1").arg(cell));
    return item && target && QLineF(centreOf(item), centreOf(target)).length() < 1.0;
}

QByteArray settingsFile(const QString& folder) {
    QFile file(folder + QStringLiteral("/settings.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    void wrongTapMarksTheRightCell();
    void leaveQuiz_data();
    void leaveQuiz();
    void mistakeOnTheBoard();
    void mistakeCellsStayInSight_data();
    void cellsKeepTheirShape_data();
    void cellsKeepTheirShape();
    void mistakeCellsStayInSight();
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
    QVERIFY(game.startQuiz(QStringLiteral("de"), 10));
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

// A wrong tap flashes the cell tapped and picks out the right one, named below the
// question; the next tap, at once, answers the next question and is flashed in its turn.
void GameFlowTest::wrongTapMarksTheRightCell() {
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), 10));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    auto* manager = controllerOf<Manager>(game);
    QQuickItem* marker = game.find(QStringLiteral("rightCellMarker"));
    QQuickItem* flash = game.find(QStringLiteral("tapFlash"));
    QQuickItem* note = game.find(QStringLiteral("rightCellNote"));
    QVERIFY(marker && flash && note);
    QVERIFY(!marker->isVisible() && !flash->isVisible());
    QCOMPARE(game.find(QStringLiteral("progress"))->property("text").toString(),
             QStringLiteral("1 / 10"));

    const int right = manager->currentAnswer();
    const int wrong = right % 118 + 1;
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(wrong)));
    QVERIFY(game.onScreen(flash) && over(flash, game, wrong));
    QVERIFY(game.onScreen(marker) && over(marker, game, right));
    QVERIFY(game.onScreen(note));
    const QString said = note->childItems().first()->property("text").toString();
    QVERIFY2(said.contains(manager->lastAnswerName()) && !manager->lastAnswerName().isEmpty(),
             qPrintable(said));

    const int next = manager->currentAnswer();
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(next)));
    QCOMPARE(manager->correct(), 1);
    QCOMPARE(manager->wrong(), 1);
    QVERIFY(over(flash, game, next));
    // A right answer puts the old mark away: it would seem to be about the new question.
    QVERIFY(!marker->isVisible());
    QCOMPARE(game.find(QStringLiteral("progress"))->property("text").toString(),
             QStringLiteral("3 / 10"));
    // Left alone, the mark goes by itself.
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(manager->currentAnswer() % 118 + 1)));
    QVERIFY(marker->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!marker->isVisible() && !flash->isVisible(), 5000);
}

// The leave button, Escape and the back key: straight back to the quiz menu, and the
// quiz under way, which would have been a first record, leaves nothing in the settings.
void GameFlowTest::leaveQuiz_data() {
    QTest::addColumn<int>("key"); // 0: the leave button
    QTest::newRow("leave button") << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("back key") << int(Qt::Key_Back);
}

void GameFlowTest::leaveQuiz() {
    QFETCH(int, key);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
    QVERIFY(game.start(QStringLiteral("GameMenu")));
    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    auto* manager = controllerOf<Manager>(game);
    for (int i = 0; i < 4; ++i)
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(manager->currentAnswer())));
    QVERIFY(game.runtime().store().waitForDisk());
    const QByteArray before = settingsFile(game.settingsFolder());
    QVERIFY(!before.isEmpty());

    if (key)
        QTest::keyClick(&game.runtime().window(), Qt::Key(key));
    else
        QVERIFY(game.tap(QStringLiteral("leaveQuiz")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    // Longer than the pause of a finished quiz would take.
    QTest::qWait(1200);
    QVERIFY(game.runtime().store().waitForDisk());
    QCOMPARE(settingsFile(game.settingsFolder()), before);
    QVERIFY(!settings::readRecord(game.runtime().store(), 10));
    QVERIFY(!shownOnScreen(game, controllerOf<QuizMenu>(game), "enkka10"));
}

// A mistake chosen on the results shows its two cells on the board; the board takes no
// answers then, and the way back leads to the results, then to the quiz menu.
void GameFlowTest::mistakeOnTheBoard() {
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), 10));
    QVERIFY(playQuiz(game, 10, 7) > 0);
    auto* manager = controllerOf<Manager>(game);
    QVERIFY(game.onScreen(game.find(QStringLiteral("recordNews"))));
    QCOMPARE(manager->review()->mistakes().size(), 3);
    QVERIFY(game.onScreen(game.find(QStringLiteral("mistake3"))));
    QVERIFY(!game.find(QStringLiteral("mistake4")));

    const Mistake* mistake = manager->review()->at(1);
    QVERIFY(game.tap(QStringLiteral("mistake2")));
    QVERIFY(!game.onScreen(game.find(QStringLiteral("tryAgain"))));
    QVERIFY(game.onScreen(game.find(QStringLiteral("reviewBar"))));
    QTRY_VERIFY(over(game.find(QStringLiteral("reviewAnswer")), game, mistake->answer));
    QVERIFY(over(game.find(QStringLiteral("reviewTapped")), game, mistake->tapped));
    const int remaining = manager->remaining();
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(mistake->answer)));
    QCOMPARE(manager->remaining(), remaining);

    QVERIFY(game.tap(QStringLiteral("backToResults")));
    QVERIFY(game.onScreen(game.find(QStringLiteral("tryAgain"))));
    QVERIFY(!game.find(QStringLiteral("reviewAnswer")));
    QVERIFY(game.tap(QStringLiteral("mistake1")));
    QTest::keyClick(&game.runtime().window(), Qt::Key_Escape);
    QVERIFY(game.onScreen(game.find(QStringLiteral("tryAgain"))));
    QCOMPARE(game.currentScreen(), QStringLiteral("Game"));
    QTest::keyClick(&game.runtime().window(), Qt::Key_Escape);
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
}

// On every window shape, the two cells of a mistake shown on the board stay clear of the bar
// that names it, and their marks are drawn over it. Every wrong tap here is on hydrogen, the
// first cell of the board, whose mark reaches above the board.
void GameFlowTest::mistakeCellsStayInSight_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone landscape") << QSize(844, 390);
    QTest::newRow("phone upright") << QSize(390, 844);
    QTest::newRow("small phone upright") << QSize(320, 568);
    QTest::newRow("tablet upright") << QSize(768, 1024);
    QTest::newRow("desktop") << QSize(1170, 540);
}

void GameFlowTest::mistakeCellsStayInSight() {
    QFETCH(QSize, size);
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), 10, size));
    auto* manager = controllerOf<Manager>(game);
    for (int tap = 0; tap < 10; ++tap) {
        const int answer = manager->currentAnswer();
        QVERIFY(game.tap(quiz::cellName(tap % 2 == 0 && answer != 1 ? 1 : answer)));
        QTest::qWait(20);
    }
    QVERIFY(QTest::qWaitFor([&] { return shownOnScreen(game, manager, "endScreen"); }, 3000));
    QVERIFY(!manager->review()->mistakes().isEmpty());
    QVERIFY(game.tap(QStringLiteral("mistake1")));
    const QQuickItem* bar = game.find(QStringLiteral("reviewBar"));
    QVERIFY(game.onScreen(bar));
    const QRectF barArea = bar->mapRectToScene(bar->boundingRect());
    const QList<QQuickItem*> drawn = allItems(game.runtime().window().contentItem());
    const Mistake* mistake = manager->review()->at(0);
    QCOMPARE(mistake->tapped, 1);
    for (const auto& [mark, cell] :
         {std::pair{"reviewAnswer", mistake->answer}, std::pair{"reviewTapped", mistake->tapped}}) {
        QQuickItem* item = game.find(QLatin1String(mark));
        QTRY_VERIFY(item && game.onScreen(item));
        const QQuickItem* cellItem = game.find(quiz::cellName(cell));
        QVERIFY2(!barArea.intersects(cellItem->mapRectToScene(cellItem->boundingRect())), mark);
        QVERIFY2(drawn.indexOf(item) > drawn.indexOf(bar), mark);
    }
    if (qEnvironmentVariableIsSet("ELEMENT_QUIZ_RENDER_DIR"))
        game.grab().save(qEnvironmentVariable("ELEMENT_QUIZ_RENDER_DIR") +
                         QStringLiteral("/review-%1x%2.png").arg(size.width()).arg(size.height()));
}

// The board's cells keep their shape at every window size the tests play: on its side (a phone
// held upright), a cell at most 1.5 times as wide as it is tall; upright, at most 1.15 times
// as tall as wide. Every cell the same size.
void GameFlowTest::cellsKeepTheirShape_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("onItsSide");
    QTest::newRow("phone landscape") << QSize(844, 390) << false;
    QTest::newRow("phone upright") << QSize(390, 844) << true;
    QTest::newRow("small phone upright") << QSize(320, 568) << true;
    QTest::newRow("small phone landscape") << QSize(568, 320) << false;
    QTest::newRow("tablet upright") << QSize(768, 1024) << true;
    QTest::newRow("tablet landscape") << QSize(1024, 768) << false;
    QTest::newRow("desktop") << QSize(1170, 540) << false;
}

void GameFlowTest::cellsKeepTheirShape() {
    QFETCH(QSize, size);
    QFETCH(bool, onItsSide);
    ScreenHarness game;
    game.runtime().store().setInt(settings::kQuestionCount, 10);
    QVERIFY(game.start(QStringLiteral("Game"), size));
    const QQuickItem* hydrogen = game.find(quiz::cellName(1));
    const QQuickItem* helium = game.find(quiz::cellName(2));
    QVERIFY(hydrogen && helium);
    // On its side, the first period runs down the board.
    const bool down = std::abs(helium->x() - hydrogen->x()) < std::abs(helium->y() - hydrogen->y());
    QCOMPARE(down, onItsSide);
    const double width = hydrogen->width();
    const double height = hydrogen->height();
    QVERIFY(width > 0 && height > 0);
    if (onItsSide)
        QVERIFY2(width <= 1.5 * height + 0.01,
                 qPrintable(QStringLiteral("%1 x %2 on its side").arg(width).arg(height)));
    else
        QVERIFY2(height <= 1.15 * width + 0.01,
                 qPrintable(QStringLiteral("%1 x %2 upright").arg(width).arg(height)));
    for (int element = 2; element <= 118; ++element) {
        const QQuickItem* cell = game.find(quiz::cellName(element));
        QVERIFY(cell);
        QCOMPARE(cell->width(), width);
        QCOMPARE(cell->height(), height);
    }
}

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
