// The screens beside the quizzes, played on the real screens: a practice round asks only
// what is due or missed and leaves the records as they were, the table to look over shows
// the tapped element, and the board of what the player knows counts as the history says.

#include "../support/screen_harness.h"
#include "game/practice_round.h"
#include "menus/explore_board.h"
#include "menus/knowledge_board.h"
#include "menus/quiz_menu.h"
#include "services/learning_history.h"
#include "services/settings_keys.h"

#include <QAccessible>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

template <typename Controller> Controller* controllerOf(ScreenHarness& game) {
    QQuickItem* screen = game.runtime().screens().currentScreen();
    return screen ? screen->findChild<Controller*>() : nullptr;
}

QString textOf(ScreenHarness& game, const char* objectName) {
    QQuickItem* item = game.find(QLatin1String(objectName));
    return item ? item->property("text").toString() : QString();
}

// What a screen reader reads for the item.
QString spokenName(QQuickItem* item) {
    QAccessible::setActive(true);
    QAccessibleInterface* at = QAccessible::queryAccessibleInterface(item);
    return at ? at->text(QAccessible::Name) : QString();
}

QByteArray settingsFile(const QString& folder) {
    QFile file(folder + QStringLiteral("/settings.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of the settings file that hold the quizzes' own settings and records, each as
// its bytes in the file.
QList<QByteArray> quizEntries(const QByteArray& file) {
    const QRegularExpression entry(
        QStringLiteral("\"(?:(?:oik|vaar|time)Ennatys\\d+|kysymyksiaAlussa|lang)\"\\s*:\\s*(?:-?"
                       "\\d+|\"[^\"]*\")"));
    QList<QByteArray> entries;
    for (auto it = entry.globalMatch(QString::fromUtf8(file)); it.hasNext();)
        entries << it.next().captured().toUtf8();
    return entries;
}

void storeProgress(engine::KeyValueStore& store, int element, int box, int daysAgo, int wrong) {
    store.setText(learning::elementKey(element),
                  learning::formatProgress({box, learning::today() - daysAgo, 1, wrong}));
}

} // namespace

class LearningScreensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(loadGameContent()); }
    void practiceRound();
    void starterRound();
    void explore_data();
    void explore();
    void knowledge();
    void fromTheResults();
};

void LearningScreensTest::practiceRound() {
    ScreenHarness game;
    engine::FileStore& store = game.runtime().store();
    store.setText(settings::kLanguage, QStringLiteral("en"));
    store.setInt(settings::kQuestionCount, 25);
    for (int mode : settings::kQuizModes)
        settings::writeRecord(store, mode, mode / 2, 100 + mode);
    // Due: 6 (box 1, two days ago) and 79 (box 2, three days ago). Missed, not due: 8.
    // Seen but neither: 1 and 26 (box 3 today, never missed).
    storeProgress(store, 6, 1, 2, 0);
    storeProgress(store, 79, 2, 3, 0);
    storeProgress(store, 8, 2, 0, 3);
    storeProgress(store, 1, 3, 0, 0);
    storeProgress(store, 26, 3, 0, 0);
    QVERIFY(store.waitForDisk());
    QVERIFY(game.start(QStringLiteral("GameMenu"), QSize(844, 390)));
    const QByteArray before = settingsFile(game.settingsFolder());
    QCOMPARE(quizEntries(before).size(), 17);

    QVERIFY(game.tap(QStringLiteral("practise")));
    QVERIFY(game.waitForScreen(QStringLiteral("Practice")));
    auto* round = controllerOf<PracticeRound>(game);
    QVERIFY(round);
    const QList<int> drawn = round->elements();
    QCOMPARE(QSet<int>(drawn.begin(), drawn.end()), (QSet<int>{6, 8, 79}));
    // The round asks each by its name: 6 wrong once (the tap on 7), the others right.
    QStringList asked;
    while (round->playing()) {
        const int element = round->currentElement();
        asked << textOf(game, "question");
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(element == 6 ? 7 : element)));
        // A screen reader hears the outcome, and the next question with it.
        const QString outcome = element == 6 ? QStringLiteral("Wrong: the right answer was Carbon")
                                             : QStringLiteral("Right");
        QVERIFY2(round->spoken().startsWith(outcome), qPrintable(round->spoken()));
        if (round->playing())
            QVERIFY2(round->spoken().endsWith(QStringLiteral("Question: ") + round->question()),
                     qPrintable(round->spoken()));
    }
    QCOMPARE(QSet<QString>(asked.begin(), asked.end()),
             (QSet<QString>{QStringLiteral("Carbon"), QStringLiteral("Oxygen"),
                            QStringLiteral("Gold")}));
    QCOMPARE(round->right(), 2);
    QCOMPARE(round->wrong(), 1);
    QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find("practiseAgain")); }, 3000));
    QCOMPARE(textOf(game, "practiceScore"), QStringLiteral("2 of 3 right"));
    QCOMPARE(round->spoken(), QStringLiteral("Practice done. 2 of 3 right"));

    // Gold went up (it was due), oxygen stays in its box (not due yet), carbon went back.
    const auto numbers = [](const QVariantList& entries) {
        QList<int> found;
        for (const QVariant& entry : entries)
            found << entry.toMap().value(QStringLiteral("number")).toInt();
        return found;
    };
    QCOMPARE(numbers(round->movedUp()), QList<int>{79});
    QCOMPARE(numbers(round->stillWeak()), QList<int>{6});
    QVERIFY(store.waitForDisk());
    const QByteArray after = settingsFile(game.settingsFolder());
    QCOMPARE(quizEntries(after), quizEntries(before));
    const learning::History history = learning::History::read(store);
    QCOMPARE(history.element(79)->box, 3);
    QCOMPARE(history.element(8)->box, 2);
    QCOMPARE(history.element(6)->box, 1);
    QCOMPARE(history.element(6)->wrong, 1);

    QVERIFY(game.tap(QStringLiteral("practiceToMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QVERIFY(store.waitForDisk());
    QCOMPARE(quizEntries(settingsFile(game.settingsFolder())), quizEntries(before));
}

// A new player's round: ten of the first twenty elements; the ones answered right moved up,
// the ones missed are still to learn.
void LearningScreensTest::starterRound() {
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
    QVERIFY(game.start(QStringLiteral("Practice"), QSize(390, 844)));
    auto* round = controllerOf<PracticeRound>(game);
    QVERIFY(round);
    QCOMPARE(round->elements().size(), 10);
    QList<int> missed, right;
    for (int i = 0; round->playing(); ++i) {
        const int element = round->currentElement();
        QVERIFY(element >= 1 && element <= 20);
        (i < 3 ? missed : right) << element;
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(i < 3 ? element % 20 + 21 : element)));
    }
    QVERIFY(QTest::qWaitFor([&] { return round->resultsShown(); }, 3000));
    const auto numbers = [](const QVariantList& entries) {
        QSet<int> found;
        for (const QVariant& entry : entries)
            found << entry.toMap().value(QStringLiteral("number")).toInt();
        return found;
    };
    QCOMPARE(numbers(round->movedUp()), QSet<int>(right.begin(), right.end()));
    QCOMPARE(numbers(round->stillWeak()), QSet<int>(missed.begin(), missed.end()));
}

void LearningScreensTest::explore_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("facts");
    QTest::newRow("iron in English") << "en" << 26 << "Iron"
                                     << "Atomic number 26 · Metal"
                                     << "The main metal in steel";
    QTest::newRow("hydrogen in German") << "de" << 1 << "Wasserstoff"
                                        << "Ordnungszahl 1 · Nichtmetalle"
                                        << "Das leichteste Element";
    QTest::newRow("gold in Japanese") << "ja" << 79 << "金"
                                      << "原子番号 79 · 金属"
                                      << "決してさびない、黄色く輝く貴重な元素";
    QTest::newRow("no fact question") << "en" << 5 << "Boron"
                                      << "Atomic number 5 · Metalloid"
                                      << "";
}

void LearningScreensTest::explore() {
    QFETCH(QString, language);
    QFETCH(int, element);
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, facts);
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, language);
    QVERIFY(game.start(QStringLiteral("GameMenu"), QSize(1024, 768)));
    QVERIFY(game.tap(QStringLiteral("explore")));
    QVERIFY(game.waitForScreen(QStringLiteral("Explore")));
    // Another element first: the card follows the last tap.
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(element % 118 + 1)));
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(element)));
    QCOMPARE(textOf(game, "elementName"), name);
    QCOMPARE(textOf(game, "elementNumber"), number);
    QCOMPARE(textOf(game, "elementFacts"), facts);
    QQuickItem* card = game.find(QStringLiteral("elementCard"));
    QVERIFY(card);
    QVERIFY2(spokenName(card).contains(name), qPrintable(spokenName(card)));
    if (!facts.isEmpty()) QVERIFY2(spokenName(card).contains(facts), qPrintable(spokenName(card)));
    // The keyboard presses a cell as a tap does.
    QQuickItem* cell = game.find(QStringLiteral("cell%1").arg(element % 118 + 1));
    cell->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&game.runtime().window(), Qt::Key_Return);
    QCOMPARE(controllerOf<ExploreBoard>(game)->chosen(), element % 118 + 1);

    QVERIFY(game.tap(QStringLiteral("exploreToMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
    QVERIFY(controllerOf<QuizMenu>(game));
}

void LearningScreensTest::knowledge() {
    ScreenHarness game;
    engine::FileStore& store = game.runtime().store();
    store.setText(settings::kLanguage, QStringLiteral("en"));
    // Known: boxes 3 and up; learning: boxes 1 and 2; a damaged entry counts as not seen.
    const std::pair<int, int> boxes[] = {{1, 3}, {2, 6}, {8, 4}, {26, 1}, {79, 2}, {92, 1}};
    for (const auto& [element, box] : boxes)
        storeProgress(store, element, box, 0, 0);
    store.setText(learning::elementKey(50), QStringLiteral("not a box"));
    QVERIFY(game.start(QStringLiteral("GameMenu"), QSize(390, 844)));
    QVERIFY(game.tap(QStringLiteral("whatYouKnow")));
    QVERIFY(game.waitForScreen(QStringLiteral("Knowledge")));
    auto* board = controllerOf<KnowledgeBoard>(game);
    QVERIFY(board);
    QCOMPARE(board->known(), 3);
    QCOMPARE(board->learning(), 3);
    QCOMPARE(board->notSeen(), 112);
    QCOMPARE(textOf(game, "knownCount"), QStringLiteral("3 of 118 known"));
    const std::pair<int, int> cells[] = {{1, 2}, {2, 2}, {8, 2}, {26, 1}, {79, 1}, {50, 0}, {3, 0}};
    for (const auto& [element, state] : cells) {
        QQuickItem* cell = game.find(QStringLiteral("cell%1").arg(element));
        QVERIFY(cell);
        QCOMPARE(cell->property("knowledge").toInt(), state);
    }
    QCOMPARE(spokenName(game.find(QStringLiteral("cell8"))), QStringLiteral("O 8, Known"));
    QCOMPARE(spokenName(game.find(QStringLiteral("cell3"))), QStringLiteral("Li 3, Not seen"));
    // A tapped cell is named with what the player knows of it.
    QCOMPARE(textOf(game, "knowledgeTitle"), QStringLiteral("What you know"));
    QVERIFY(game.tap(QStringLiteral("cell26")));
    QCOMPARE(textOf(game, "knowledgeTitle"), QStringLiteral("Iron · Learning"));
    QVERIFY(game.tap(QStringLiteral("cell50")));
    QCOMPARE(textOf(game, "knowledgeTitle"), QStringLiteral("Tin · Not seen"));
    QVERIFY(game.tap(QStringLiteral("knowledgeToMenu")));
    QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
}

void LearningScreensTest::fromTheResults() {
    ScreenHarness game;
    game.runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
    QVERIFY(game.start(QStringLiteral("GameMenu")));
    QVERIFY(game.tap(QStringLiteral("quiz10")));
    QVERIFY(game.waitForScreen(QStringLiteral("Game")));
    for (int i = 0; i < 10; ++i)
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(i + 1)));
    QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find("resultsKnowledge")); }, 3000));
    QVERIFY(game.tap(QStringLiteral("resultsKnowledge")));
    QVERIFY(game.waitForScreen(QStringLiteral("Knowledge")));
    // The quiz's ten answers are in the history: each element answered is no longer unseen.
    auto* board = controllerOf<KnowledgeBoard>(game);
    QVERIFY(board);
    QVERIFY(board->notSeen() <= 118 - 1);
    QVERIFY(board->notSeen() >= 118 - 10);
}

QTEST_MAIN(LearningScreensTest)
#include "learning_screens_test.moc"
