// The game without a pointer: arrow keys move the focus by where buttons are drawn, typing a
// symbol moves it to that cell, Enter and Space press, the results panel takes the focus, and
// lists scroll to show it. The focus ring shows only once a key was used. A whole quiz, from
// the language screen to the record on the quiz menu, is played by key presses alone.

#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "engine/button_area.h"
#include "engine/key_navigation.h"
#include "engine/type_ahead.h"
#include "game/manager.h"
#include "menus/quiz_menu.h"
#include "services/settings_keys.h"

#include <QHash>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <queue>

namespace {

QQuickItem* focused(ScreenHarness& game) { return game.runtime().window().activeFocusItem(); }

void press(ScreenHarness& game, Qt::Key key) { QTest::keyClick(&game.runtime().window(), key); }

QQuickItem* cell(ScreenHarness& game, int number) {
    return game.find(QStringLiteral("cell%1").arg(number));
}

const Qt::Key kArrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

// The arrow keys that lead from the focused button to the target, found as a player finds
// them by looking where each key goes; empty when the target cannot be reached.
QList<Qt::Key> arrowsTo(QQuickItem* from, QQuickItem* target) {
    QHash<QQuickItem*, std::pair<QQuickItem*, Qt::Key>> cameFrom;
    std::queue<QQuickItem*> open;
    open.push(from);
    cameFrom.insert(from, {nullptr, Qt::Key_unknown});
    while (!open.empty()) {
        QQuickItem* at = open.front();
        open.pop();
        if (at == target) break;
        for (Qt::Key key : kArrows) {
            QQuickItem* next = engine::buttonInDirection(at, key);
            if (next && !cameFrom.contains(next)) {
                cameFrom.insert(next, {at, key});
                open.push(next);
            }
        }
    }
    QList<Qt::Key> keys;
    if (!cameFrom.contains(target)) return keys;
    for (QQuickItem* at = target; at != from; at = cameFrom.value(at).first)
        keys.prepend(cameFrom.value(at).second);
    return keys;
}

// Moves the focus onto the button with arrow keys, checking that every key took it where it
// was seen to lead and that the focused button is in view.
bool arrowTo(ScreenHarness& game, QQuickItem* target) {
    if (!qobject_cast<engine::ButtonArea*>(focused(game))) press(game, Qt::Key_Down);
    if (!target || !focused(game)) return false;
    for (Qt::Key key : arrowsTo(focused(game), target)) {
        press(game, key);
        if (!game.onScreen(focused(game))) return false;
    }
    return focused(game) == target;
}

template <typename Controller> Controller* shown(ScreenHarness& game) {
    return game.runtime().screens().currentScreen()->findChild<Controller*>();
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void arrowsFollowTheTable_data();
    void arrowsFollowTheTable();
    void typingASymbol_data();
    void typingASymbol();
    void ringOnlyAfterAKey();
    void languageListScrollsToTheFocus();
    void wholeQuizByKeys();
};

void KeyboardTest::arrowsFollowTheTable_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const QSize wide(844, 390), upright(390, 844);
    // The table upright: along a period across its gaps, down a group into the f-block
    // rows, and back up into the main table.
    QTest::newRow("H right to He") << wide << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Ba right over the gap to Hf") << wide << 56 << int(Qt::Key_Right) << 72;
    QTest::newRow("Rf down into the f-block") << wide << 104 << int(Qt::Key_Down) << 58;
    QTest::newRow("La down to Ac") << wide << 57 << int(Qt::Key_Down) << 89;
    QTest::newRow("Ac up to La") << wide << 89 << int(Qt::Key_Up) << 57;
    QTest::newRow("Ce up to Rf") << wide << 58 << int(Qt::Key_Up) << 104;
    QTest::newRow("Og right: nothing") << wide << 118 << int(Qt::Key_Right) << 118;
    // On its side (groups as rows, periods as columns) the keys follow what is drawn.
    QTest::newRow("side: H right to Li") << upright << 1 << int(Qt::Key_Right) << 3;
    QTest::newRow("side: H down the group to He") << upright << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("side: Rf right into the f-block") << upright << 104 << int(Qt::Key_Right) << 58;
    QTest::newRow("side: Lr left to Lu") << upright << 103 << int(Qt::Key_Left) << 71;
    QTest::newRow("side: Lu left back to Ts") << upright << 71 << int(Qt::Key_Left) << 117;
}

void KeyboardTest::arrowsFollowTheTable() {
    QFETCH(QSize, size);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), 10, size));
    cell(game, from)->forceActiveFocus();
    press(game, Qt::Key(key));
    QCOMPARE(focused(game)->objectName(), QStringLiteral("cell%1").arg(to));
}

void KeyboardTest::typingASymbol_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("to");
    QTest::newRow("a letter: its first cell") << 1 << "F" << 9;
    QTest::newRow("two letters, either case") << 1 << "fE" << 26;
    QTest::newRow("on from the focused cell") << 38 << "r" << 44;
    QTest::newRow("the same letter again: the next it starts") << 1 << "NN" << 10;
    QTest::newRow("round past the last cell") << 110 << "h" << 1;
    QTest::newRow("no symbol starts so: the focus stays") << 26 << "q" << 26;
}

void KeyboardTest::typingASymbol() {
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(int, to);
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), 10, QSize(390, 844)));
    cell(game, from)->forceActiveFocus();
    for (QChar letter : typed)
        QTest::keyClick(&game.runtime().window(), letter.toLatin1());
    QCOMPARE(focused(game)->objectName(), QStringLiteral("cell%1").arg(to));
    // A pause begins anew: the cell of Fe, then the first cell that E starts.
    if (typed == QStringLiteral("fE")) {
        QTest::qWait(engine::TypeAhead::kPauseMs + 200);
        QTest::keyClick(&game.runtime().window(), 'e');
        QCOMPARE(focused(game)->objectName(), QStringLiteral("cell63"));
    }
}

void KeyboardTest::ringOnlyAfterAKey() {
    ScreenHarness game;
    QVERIFY(game.startQuiz(QStringLiteral("en"), 10, QSize(390, 844)));
    auto* manager = shown<Manager>(game);
    // A quiz by taps: the results give their first button the focus, without a ring.
    QVERIFY(quiz::answerByTaps(game, 10, [](int) { return true; }));
    auto* tryAgain = qobject_cast<engine::ButtonArea*>(game.find(QStringLiteral("tryAgain")));
    QTRY_VERIFY(tryAgain->hasActiveFocus());
    QVERIFY(!tryAgain->focusShown());
    QVERIFY(manager->resultsShown());
    // A key shows it, and it follows the focus; a tap puts it away again.
    press(game, Qt::Key_Tab);
    auto* next = qobject_cast<engine::ButtonArea*>(focused(game));
    QVERIFY(next && next != tryAgain && next->focusShown() && !tryAgain->focusShown());
    QTest::mousePress(&game.runtime().window(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(&game.runtime().window(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(next->hasActiveFocus() && !next->focusShown());
}

void KeyboardTest::languageListScrollsToTheFocus() {
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), QSize(568, 320)));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    // The first arrow key starts on the first button; the last is far below the fold.
    QQuickItem* last = game.find(QStringLiteral("StartGameZHTW"));
    QVERIFY(last && !game.onScreen(last));
    QVERIFY(arrowTo(game, last));
    QVERIFY(game.onScreen(last));
    QVERIFY(arrowTo(game, game.find(QStringLiteral("StartGameAF"))));
    QVERIFY(game.onScreen(focused(game)));
}

void KeyboardTest::wholeQuizByKeys() {
    ScreenHarness game;
    QVERIFY(game.start(QStringLiteral("LanguageMenu"), QSize(390, 844)));
    QVERIFY(game.waitForScreen(QStringLiteral("LanguageMenu")));
    QVERIFY(arrowTo(game, game.find(QStringLiteral("StartGameEN"))));
    press(game, Qt::Key_Return);
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));

    QVERIFY(arrowTo(game, game.find(QStringLiteral("quiz10"))));
    press(game, Qt::Key_Space);
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    auto* manager = shown<Manager>(game);
    QVERIFY(manager);

    // Seven right answers and three wrong ones, by Enter and Space in turn.
    for (int answer = 0; answer < 10; ++answer) {
        const int right = manager->currentAnswer();
        const int chosen = answer < 7 ? right : right % 118 + 1;
        QVERIFY2(arrowTo(game, cell(game, chosen)), qPrintable(QString::number(chosen)));
        press(game, answer % 2 ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(manager->correct() + manager->wrong(), answer + 1);
    }
    QCOMPARE(manager->correct(), 7);

    // The results take the focus; Tab goes round the panel's buttons (the three mistakes
    // among them), never to the board below.
    QQuickItem* tryAgain = game.find(QStringLiteral("tryAgain"));
    QQuickItem* toMenu = game.find(QStringLiteral("toMenu"));
    auto* panel = qobject_cast<QQuickItem*>(manager->property("endScreen").value<QObject*>());
    QVERIFY(QTest::qWaitFor([&] { return game.onScreen(toMenu); }, 3000));
    QQuickItem* firstMistake = game.find(QStringLiteral("mistake1"));
    QCOMPARE(focused(game), tryAgain);
    QSet<QQuickItem*> stops;
    for (int i = 0; i < 12 && !stops.contains(focused(game)); ++i) {
        stops.insert(focused(game));
        QVERIFY2(panel->isAncestorOf(focused(game)), qPrintable(focused(game)->objectName()));
        press(game, Qt::Key_Tab);
    }
    QCOMPARE(focused(game), tryAgain);
    QVERIFY(stops.contains(toMenu) && stops.contains(firstMistake));

    // A mistake opened by Enter shows on the board with the way back in focus; Enter goes
    // back to the results, and on to the quiz menu.
    QVERIFY(arrowTo(game, firstMistake));
    press(game, Qt::Key_Return);
    QTRY_VERIFY(game.onScreen(game.find(QStringLiteral("reviewBar"))));
    QCOMPARE(focused(game), game.find(QStringLiteral("backToResults")));
    press(game, Qt::Key_Return);
    QTRY_VERIFY(game.onScreen(toMenu));
    QVERIFY(arrowTo(game, toMenu));
    press(game, Qt::Key_Return);
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    auto* menu = shown<QuizMenu>(game);
    // The menu shows a record once its save is on the disk, which on a busy machine can land
    // after the menu has opened.
    QTRY_COMPARE_WITH_TIMEOUT(
        menu->property("oikeita10").value<QObject*>()->property("text").toString(),
        QStringLiteral("7"), 5000);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
