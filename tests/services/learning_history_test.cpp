// The player's history: the Leitner boxes as the README tells them, the history's entries in
// the settings file (a damaged one dropped alone, the records untouched), and which elements
// a practice round draws from it.

#include "../support/fakes.h"
#include "engine/file_store.h"
#include "services/learning_history.h"
#include "services/practice_draw.h"
#include "services/settings_keys.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kToday = 2461000;

// One element's scripted history: a day (counted from kToday) and R or W per answer.
QList<std::pair<int, bool>> script(const QString& text) {
    QList<std::pair<int, bool>> answers;
    for (const QString& step : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        answers.push_back({step.chopped(1).toInt(), step.endsWith(QLatin1Char('R'))});
    return answers;
}

learning::History historyOf(const QHash<int, leitner::Progress>& entries) {
    fakes::MemoryStore store;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        store.setText(learning::elementKey(it.key()), learning::formatProgress(it.value()));
    return learning::History::read(store);
}

} // namespace

class LearningHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
    void factQuestionsKeepTheirOwnBox();
    void damagedEntries_data();
    void damagedEntries();
    void damagedHistoryCostsNoRecord();
    void practiceDraw_data();
    void practiceDraw();
    void starterSet();
};

void LearningHistoryTest::boxes_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("knowledge");
    QTest::addColumn<int>("dueInDays");
    const int learning = int(leitner::Knowledge::Learning);
    const int known = int(leitner::Knowledge::Known);
    QTest::newRow("first answer right") << "0R" << 2 << learning << 2;
    QTest::newRow("first answer wrong") << "0W" << 1 << learning << 1;
    QTest::newRow("right again the same day counts once") << "0R 0R" << 2 << learning << 2;
    QTest::newRow("right before it is due stays") << "0R 1R" << 2 << learning << 3;
    QTest::newRow("right when due moves up") << "0R 2R" << 3 << known << 6;
    QTest::newRow("right long after it was due moves one box") << "0R 40R" << 3 << known << 44;
    QTest::newRow("wrong goes back to the first box") << "0R 2R 6R 14W" << 1 << learning << 15;
    QTest::newRow("wrong in the first box stays there") << "0W 0W" << 1 << learning << 1;
    QTest::newRow("up from the first box") << "0W 1R" << 2 << learning << 3;
    QTest::newRow("the last box") << "0R 2R 6R 14R 30R" << 6 << known << 62;
    QTest::newRow("right in the last box stays there")
        << "0R 2R 6R 14R 30R 62R" << 6 << known << 94;
}

void LearningHistoryTest::boxes() {
    QFETCH(QString, answers);
    QFETCH(int, box);
    QFETCH(int, knowledge);
    QFETCH(int, dueInDays);
    // Day by day through the store, as quizzes on those days would leave it.
    fakes::MemoryStore store;
    int lastDay = 0;
    for (const auto& [day, right] : script(answers)) {
        learning::record(store, {{25, 26, right}}, kToday + day);
        lastDay = day;
    }
    const learning::History history = learning::History::read(store);
    const auto iron = history.element(26);
    QVERIFY(iron);
    QCOMPARE(iron->box, box);
    QCOMPARE(int(history.knowledge(26)), knowledge);
    QCOMPARE(history.seen(), 1);
    QVERIFY(!leitner::isDue(*iron, kToday + dueInDays - 1));
    QVERIFY(leitner::isDue(*iron, kToday + dueInDays));
    QCOMPARE(iron->day, kToday + lastDay);
    QVERIFY(!history.element(25));
}

void LearningHistoryTest::factQuestionsKeepTheirOwnBox() {
    fakes::MemoryStore store;
    // Iron by its name (right), then by the steel question (wrong), the same day.
    const QList<learning::Answer> quiz{{25, 26, true}, {140, 26, false}};
    const QList<learning::Move> moves = learning::record(store, quiz, kToday);
    QCOMPARE(moves.size(), 1);
    QVERIFY(!moves[0].before);
    QCOMPARE(moves[0].after.box, 1);
    QVERIFY(moves[0].wrongOnce);
    QCOMPARE(store.values.value(learning::elementKey(26)).toString(),
             QStringLiteral("1 %1 1 1").arg(kToday));
    QCOMPARE(store.values.value(learning::factKey(140)).toString(),
             QStringLiteral("1 %1 0 1").arg(kToday));
    // A name question has no entry of its own beside its element's.
    QCOMPARE(store.values.size(), 2);
}

void LearningHistoryTest::damagedEntries_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("text of another kind") << QVariant(QStringLiteral("hello"));
    QTest::newRow("three fields") << QVariant(QStringLiteral("2 2461000 1"));
    QTest::newRow("a box beyond the last") << QVariant(QStringLiteral("7 2461000 1 0"));
    QTest::newRow("box 0") << QVariant(QStringLiteral("0 2461000 1 0"));
    QTest::newRow("a sign") << QVariant(QStringLiteral("2 -2461000 1 0"));
    QTest::newRow("a number too long") << QVariant(QStringLiteral("2 24610000000 1 0"));
    QTest::newRow("a double space") << QVariant(QStringLiteral("2  2461000 1 0"));
    QTest::newRow("an integer") << QVariant(26);
}

void LearningHistoryTest::damagedEntries() {
    QFETCH(QVariant, stored);
    fakes::MemoryStore store;
    store.values.insert(learning::elementKey(26), stored);
    store.setText(learning::elementKey(1), QStringLiteral("3 2461000 4 0"));
    const learning::History history = learning::History::read(store);
    QCOMPARE(history.damagedKeys(), QStringList{learning::elementKey(26)});
    QVERIFY(!history.element(26));
    QCOMPARE(history.element(1)->box, 3);
    // The next quiz's save drops the damaged entry and keeps the rest.
    learning::record(store, {{7, 8, true}}, kToday);
    QVERIFY(!store.hasKey(learning::elementKey(26)));
    QCOMPARE(store.getText(learning::elementKey(1)), QStringLiteral("3 2461000 4 0"));
    QVERIFY(store.hasKey(learning::elementKey(8)));
}

void LearningHistoryTest::damagedHistoryCostsNoRecord() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"lang\": \"en\", \"kysymyksiaAlussa\": 25,\n"
                   " \"oikEnnatys25\": 20, \"vaarEnnatys25\": 5, \"timeEnnatys25\": 61,\n"
                   " \"learn.e26\": \"\\u0000garbled\", \"learn.e27\": [1, 2],\n"
                   " \"learn.q140\": \"9 9 9 9\", \"learn.e1\": \"2 2461000 1 0\"}");
    }
    engine::FileStore store(folder.path());
    const auto record = settings::readRecord(store, 25);
    QVERIFY(record);
    QCOMPARE(record->correct, 20);
    const learning::History history = learning::History::read(store);
    QCOMPARE(history.element(1)->box, 2);
    QVERIFY(!history.element(26));
    QVERIFY(!history.fact(140));

    learning::record(store, {{1, 2, true}}, kToday);
    QVERIFY(store.flush());
    engine::FileStore again(folder.path());
    QCOMPARE(again.getInt(settings::correctKey(25)), 20);
    QCOMPARE(again.getInt(settings::wrongKey(25)), 5);
    QCOMPARE(again.getInt(settings::secondsKey(25)), 61);
    QCOMPARE(again.getText(settings::kLanguage), QStringLiteral("en"));
    for (const QString& dropped :
         {learning::elementKey(26), learning::elementKey(27), learning::factKey(140)})
        QVERIFY2(!again.hasKey(dropped), qPrintable(dropped));
    QCOMPARE(again.getText(learning::elementKey(1)), QStringLiteral("2 2461000 1 0"));
    QVERIFY(again.hasKey(learning::elementKey(2)));
}

void LearningHistoryTest::practiceDraw_data() {
    QTest::addColumn<QList<int>>("boxes"); // box of elements 1, 2, ... (0: not seen)
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<QList<int>>("misses");
    QTest::addColumn<QList<int>>("drawn"); // as a set
    // Element 1 due (box 1 a day ago), 2 not due and never missed, 3 missed twice but not
    // due, 4 not seen, 5 due in box 3 after four days.
    QTest::newRow("due and missed only") << QList<int>{1, 2, 1, 0, 3} << QList<int>{1, 0, 0, 0, 4}
                                         << QList<int>{0, 0, 2, 0, 0} << QList<int>{1, 3, 5};
    QTest::newRow("nothing due or missed: the ones due soonest")
        << QList<int>{2, 3, 0, 4} << QList<int>{1, 1, 0, 1} << QList<int>{0, 0, 0, 0}
        << QList<int>{1, 2, 4};
    // Twelve elements due: the ten weakest, the two in the highest box left out.
    QList<int> boxes(12, 1), days(12, 5), misses(12, 0);
    boxes[4] = boxes[9] = 3;
    QTest::newRow("ten of more: the weakest")
        << boxes << days << misses << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12};
    misses.fill(0);
    boxes.fill(2);
    days.fill(0);
    misses[6] = 1;
    misses[11] = 4;
    QTest::newRow("missed most, none due") << boxes << days << misses << QList<int>{7, 12};
}

void LearningHistoryTest::practiceDraw() {
    QFETCH(QList<int>, boxes);
    QFETCH(QList<int>, daysAgo);
    QFETCH(QList<int>, misses);
    QFETCH(QList<int>, drawn);
    QHash<int, leitner::Progress> entries;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]) entries.insert(i + 1, {boxes[i], kToday - daysAgo[i], 1, misses[i]});
    const learning::History history = historyOf(entries);
    for (int seed = 0; seed < 5; ++seed) {
        fakes::ScriptedRandom random;
        random.unscripted = seed;
        const QList<int> round = practice::draw(history, kToday, random);
        QCOMPARE(QSet<int>(round.begin(), round.end()), QSet<int>(drawn.begin(), drawn.end()));
        QCOMPARE(round.size(), drawn.size());
    }
}

void LearningHistoryTest::starterSet() {
    fakes::ScriptedRandom random;
    const QList<int> round = practice::draw(historyOf({}), kToday, random);
    QCOMPARE(round.size(), practice::kRoundLength);
    QCOMPARE(QSet<int>(round.begin(), round.end()).size(), practice::kRoundLength);
    for (int element : round)
        QVERIFY(element >= 1 && element <= practice::kStarterSet);
}

QTEST_MAIN(LearningHistoryTest)
#include "learning_history_test.moc"
