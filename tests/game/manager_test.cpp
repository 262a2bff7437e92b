// The game screen's rules: drawing questions, scoring taps, the clock, the end of a quiz,
// the pause before the results and the record kept for each quiz length.

#include "../support/record_keys.h"
#include "engine/random_source.h"
#include "game_screen_fixture.h"
#include "services/languages.h"
#include "services/seconds.h"
#include "services/settings_keys.h"

#include <QSet>
#include <cmath>
#include <limits>

using settings::correctKey;
using settings::secondsKey;
using settings::wrongKey;

class ManagerTest : public QObject {
    Q_OBJECT
private slots:
    void tenQuestionsWithoutRepeats();
    void hundredQuestionsAreDistinct();
    void scoring_data();
    void scoring();
    void tapsAfterTheEnd();
    void zeroQuestionCount();
    void storedCountsOutsideTheQuizLengths_data();
    void storedCountsOutsideTheQuizLengths();
    void wholeSeconds_data();
    void wholeSeconds();
    void clockStopsAtTheEnd();
    void newRecord_data();
    void newRecord();
    void recordPresence_data();
    void recordPresence();
    void secondPause();
    void panelButtons_data();
    void panelButtons();
    void gameScreenTexts_data();
    void gameScreenTexts();
    void languageRows_data();
    void languageRows();
    void feedbackAndProgress();
    void mistakesReview();
    void wayOut_data();
    void wayOut();
};

void ManagerTest::tenQuestionsWithoutRepeats() {
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    // Backdrop 3, then question draws with repeats that must be drawn again.
    game.random.script = {3, 5, 5, 9, 9, 5, 12, 40, 40, 154, 0, 1, 2, 3, 5, 4, 6};
    game.open();

    QStringList shown{game.text("kysymys")};
    for (int tap = 1; tap <= 10; ++tap) {
        QCOMPARE(game.adverts.loads().size(), tap <= 8 ? 0 : 1);
        game.tapRight();
        QCOMPARE(game.manager.remaining(), 10 - tap);
        QCOMPARE(game.adverts.loads().size(), tap < 8 ? 0 : 1);
        if (tap < 10) shown.push_back(game.text("kysymys"));
    }
    QCOMPARE(game.manager.drawn(), (QList<int>{5, 9, 12, 40, 154, 0, 1, 2, 3, 4}));
    QCOMPARE(shown.first(), QStringLiteral("fi 5"));
    QCOMPARE(shown.last(), QStringLiteral("fi 4"));
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 10);
    QVERIFY(game.manager.finished());
    QCOMPARE(game.text("kysymys"), QString());
    QCOMPARE(game.manager.correct() + game.manager.wrong(), 10);
    QCOMPARE(game.adverts.loads(), QStringList{QStringLiteral("video")});

    // The backdrop is drawn from the first 20, the questions from all 155.
    QCOMPARE(game.random.ranges.front(), std::make_pair(0, 20));
    for (std::size_t i = 1; i < game.random.ranges.size(); ++i)
        QCOMPARE(game.random.ranges[i], std::make_pair(0, 155));
}

void ManagerTest::hundredQuestionsAreDistinct() {
    GameScreenFixture game;
    engine::SharedRandom random;
    game.services.random = &random;
    game.store.setInt(settings::kQuestionCount, 100);
    game.open();
    for (int tap = 0; tap < 100; ++tap)
        game.tapWrong();
    const QList<int>& drawn = game.manager.drawn();
    QCOMPARE(drawn.size(), 100);
    QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), 100);
    for (int i : drawn)
        QVERIFY(i >= 0 && i < 155);
    QCOMPARE(game.lose.plays, 100);
}

void ManagerTest::scoring_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("tapped");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("collectPlays");
    QTest::addColumn<int>("losePlays");
    QTest::newRow("right cell") << 26 << 26 << 1 << 0 << 1 << 0;
    QTest::newRow("neighbouring cell") << 26 << 27 << 0 << 1 << 0 << 1;
    QTest::newRow("first cell") << 1 << 1 << 1 << 0 << 1 << 0;
    QTest::newRow("last cell") << 118 << 118 << 1 << 0 << 1 << 0;
    QTest::newRow("answer outside the board") << 119 << 118 << 0 << 1 << 0 << 1;
    QTest::newRow("answer 0") << 0 << 1 << 0 << 1 << 0 << 1;
}

void ManagerTest::scoring() {
    QFETCH(int, answer);
    QFETCH(int, tapped);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.random.script = {0, 7};
    game.manager.vastaukset[7] = answer;
    game.open();
    QCOMPARE(game.manager.currentAnswer(), answer);
    game.tap(tapped);
    game.manager.frame(0.016f);
    QTEST(game.manager.correct(), "correct");
    QTEST(game.manager.wrong(), "wrong");
    QTEST(game.collect.plays, "collectPlays");
    QTEST(game.lose.plays, "losePlays");
    QCOMPARE(game.text("oikeita"), QString::number(game.manager.correct()));
    QCOMPARE(game.text("vaaria"), QString::number(game.manager.wrong()));
}

void ManagerTest::tapsAfterTheEnd() {
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.open();
    for (int tap = 0; tap < 10; ++tap)
        game.tapRight();
    QCOMPARE(game.sequences.sequences.size(), std::size_t(1));

    // During the wait and after the results: not scored, silent, but each ends the quiz again.
    for (int extra = 1; extra <= 3; ++extra) {
        game.tap(extra * 10);
        QCOMPARE(game.manager.remaining(), -extra);
        QCOMPARE(game.manager.correct(), 10);
        QCOMPARE(game.manager.wrong(), 0);
        QCOMPARE(game.collect.plays, 10);
        QCOMPARE(game.lose.plays, 0);
        QVERIFY(game.manager.finished());
        QCOMPARE(game.text("kysymys"), QString());
        QCOMPARE(game.sequences.sequences.size(), std::size_t(1 + extra));
        if (extra == 2) game.waitOneSecond();
    }
    QCOMPARE(game.adverts.loads().size(), 1);
}

void ManagerTest::zeroQuestionCount() {
    GameScreenFixture game;
    game.open();
    QVERIFY(!game.text("kysymys").isEmpty());
    game.tapRight();
    QCOMPARE(game.manager.correct(), 0);
    QCOMPARE(game.manager.wrong(), 0);
    QCOMPARE(game.collect.plays + game.lose.plays, 0);
    QVERIFY(game.manager.finished());
    QCOMPARE(game.adverts.loads().size(), 0);
    game.waitOneSecond();
    QVERIFY(game.shown("endScreen"));
    QCOMPARE(game.store.writes, 0);
    QCOMPARE(game.text("oikeitaEnnatys"), QStringLiteral("0"));
    QCOMPARE(game.text("aikaEnnatys"), QStringLiteral("0 s"));
}

void ManagerTest::storedCountsOutsideTheQuizLengths_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("taps");
    QTest::addColumn<int>("scored");
    // Counts the quiz menu never stores, from an edited or damaged settings file.
    QTest::newRow("seven") << 7 << 7 << 7;
    QTest::newRow("negative") << -25 << 1 << 0;
    QTest::newRow("more than there are questions") << 200 << 155 << 155;
    QTest::newRow("largest 32-bit count") << std::numeric_limits<int>::max() << 155 << 155;
}

void ManagerTest::storedCountsOutsideTheQuizLengths() {
    QFETCH(int, stored);
    QFETCH(int, taps);
    QFETCH(int, scored);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, stored);
    game.open();
    QCOMPARE(game.manager.kysymyksiaAlussa, stored);
    for (int tap = 0; tap < taps; ++tap) {
        QVERIFY(!game.manager.finished());
        game.tapRight();
    }
    QVERIFY(game.manager.finished());
    QCOMPARE(game.manager.correct() + game.manager.wrong(), scored);
    // Later taps are neither scored nor heard, and end the quiz again.
    const int sounds = game.collect.plays + game.lose.plays;
    game.tap(1);
    QCOMPARE(game.manager.correct() + game.manager.wrong(), scored);
    QCOMPARE(game.collect.plays + game.lose.plays, sounds);
    QCOMPARE(game.sequences.sequences.size(), std::size_t(2));
    game.waitOneSecond();
    QVERIFY(game.shown("endScreen"));
    // Only the five quiz lengths keep a record: beside the player's history, only the count.
    QStringList settingsKeys;
    for (const QString& key : game.store.values.keys())
        if (!learning::isHistoryKey(key)) settingsKeys << key;
    QCOMPARE(settingsKeys, QStringList{settings::kQuestionCount});
}

void ManagerTest::wholeSeconds_data() {
    QTest::addColumn<QList<float>>("frames");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no frame time") << QList<float>{0.0f} << QStringLiteral("0 s");
    QTest::newRow("0.49 s") << QList<float>{0.49f} << QStringLiteral("0 s");
    QTest::newRow("0.5 s") << QList<float>{0.5f} << QStringLiteral("1 s");
    QTest::newRow("2.5 s") << QList<float>{2.5f} << QStringLiteral("3 s");
    // In single precision this plus 0.5 rounds up to exactly 1.
    QTest::newRow("largest float below 0.5")
        << QList<float>{std::nextafter(0.5f, 0.0f)} << QStringLiteral("1 s");
    QTest::newRow("sixty frames of 1/60 s")
        << QList<float>(60, 1.0f / 60.0f) << QStringLiteral("1 s");
    QTest::newRow("1.49 s in two frames") << QList<float>{1.0f, 0.49f} << QStringLiteral("1 s");
}

void ManagerTest::wholeSeconds() {
    QFETCH(QList<float>, frames);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.open();
    for (float dt : frames)
        game.manager.frame(dt);
    QTEST(game.text("aika"), "shown");
}

void ManagerTest::clockStopsAtTheEnd() {
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.open();
    for (int tap = 0; tap < 10; ++tap) {
        game.manager.frame(1.2f);
        game.tapRight();
    }
    game.manager.frame(5.0f);
    game.manager.frame(5.0f);
    QCOMPARE(game.text("aika"), QStringLiteral("12 s"));
    game.waitOneSecond();
    QCOMPARE(game.text("aikaTulos"), QStringLiteral("12 s"));

    // Out of range, the count saturates instead of wrapping.
    QCOMPARE(seconds::whole(std::numeric_limits<float>::infinity()),
             std::numeric_limits<int>::min());
    QCOMPARE(seconds::whole(std::nanf("")), std::numeric_limits<int>::min());
    QCOMPARE(seconds::whole(3.0e9f), std::numeric_limits<int>::max());
}

void ManagerTest::newRecord_data() {
    QTest::addColumn<bool>("hadRecord");
    QTest::addColumn<int>("recordCorrect");
    QTest::addColumn<int>("recordSeconds");
    QTest::addColumn<int>("correct");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<bool>("newRecord");
    QTest::newRow("no record, nothing right") << false << 0 << 0 << 0 << 30.0f << false;
    QTest::newRow("no record, one right") << false << 0 << 0 << 1 << 30.0f << true;
    QTest::newRow("same score, same time") << true << 7 << 42 << 7 << 42.0f << false;
    QTest::newRow("same score, time rounds to the same") << true << 7 << 42 << 7 << 41.6f << false;
    QTest::newRow("same score, a second faster") << true << 7 << 42 << 7 << 41.0f << true;
    QTest::newRow("same score, slower") << true << 7 << 42 << 7 << 50.0f << false;
    QTest::newRow("more right, slower") << true << 7 << 42 << 8 << 90.0f << true;
    QTest::newRow("fewer right, faster") << true << 7 << 42 << 6 << 10.0f << false;
    QTest::newRow("all right against a perfect record in 0 s")
        << true << 10 << 0 << 10 << 3.0f << false;
}

void ManagerTest::newRecord() {
    QFETCH(bool, hadRecord);
    QFETCH(int, recordCorrect);
    QFETCH(int, recordSeconds);
    QFETCH(int, correct);
    QFETCH(float, seconds);
    QFETCH(bool, newRecord);

    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    if (hadRecord) settings::writeRecord(game.store, 10, recordCorrect, recordSeconds);
    game.store.writes = 0;
    game.open();
    game.manager.frame(seconds);
    for (int tap = 0; tap < 10; ++tap) {
        if (tap < correct)
            game.tapRight();
        else
            game.tapWrong();
    }
    QVERIFY(!game.shown("endScreen"));
    game.waitOneSecond();
    QVERIFY(game.shown("endBG"));
    QVERIFY(game.shown("endScreen"));
    QVERIFY(game.ac.muted());

    const QString resultSeconds = seconds::text(seconds::whole(seconds));
    QCOMPARE(game.text("oikeitaTulos"), QString::number(correct));
    QCOMPARE(game.text("vaariaTulos"), QString::number(10 - correct));
    QCOMPARE(game.text("aikaTulos"), resultSeconds);
    QCOMPARE(game.store.writes, newRecord ? 3 : 0);
    // The panel says so only for a new record, and names the record it beat.
    QCOMPARE(game.manager.newRecord(), newRecord);
    QCOMPARE(game.manager.firstRecord(), newRecord && !hadRecord);
    if (newRecord && hadRecord) {
        QCOMPARE(game.manager.beatenCorrect(), QString::number(recordCorrect));
        QCOMPARE(game.manager.beatenWrong(), QString::number(10 - recordCorrect));
        QCOMPARE(game.manager.beatenSeconds(), seconds::text(recordSeconds));
    }
    if (newRecord) {
        QCOMPARE(game.text("oikeitaEnnatys"), game.text("oikeitaTulos"));
        QCOMPARE(game.text("vaariaEnnatys"), game.text("vaariaTulos"));
        QCOMPARE(game.text("aikaEnnatys"), game.text("aikaTulos"));
        const auto stored = settings::readRecord(game.store, 10);
        QVERIFY(stored);
        QCOMPARE(stored->correct, correct);
        QCOMPARE(stored->wrong, 10 - correct);
        QCOMPARE(stored->seconds, seconds::whole(seconds));
    } else {
        QCOMPARE(game.text("oikeitaEnnatys"), QString::number(recordCorrect));
        QCOMPARE(game.text("vaariaEnnatys"), QString::number(hadRecord ? 10 - recordCorrect : 0));
        QCOMPARE(game.text("aikaEnnatys"), seconds::text(recordSeconds));
        QCOMPARE(settings::readRecord(game.store, 10).has_value(), hadRecord);
    }
}

void ManagerTest::recordPresence_data() {
    QTest::addColumn<QStringList>("storedKeys");
    QTest::addColumn<bool>("loaded");
    for (const auto& [name, keys] : recordKeySets(10))
        QTest::newRow(name.constData()) << keys << (keys.size() == 3);
    QTest::newRow("another length's record")
        << QStringList{correctKey(25), wrongKey(25), secondsKey(25)} << false;
}

void ManagerTest::recordPresence() {
    QFETCH(QStringList, storedKeys);
    QFETCH(bool, loaded);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    // A record of 6 right and 4 wrong in 8 seconds, or a part of it.
    const QHash<QString, int> record{{correctKey(10), 6}, {wrongKey(10), 4}, {secondsKey(10), 8}};
    for (const QString& key : storedKeys)
        game.store.setInt(key, record.value(key, 6));
    // What the screen content starts the record with.
    game.manager.oikEnnatys = -1;
    game.manager.vaarEnnatys = -2;
    game.manager.timeEnnatys = -3;
    game.open();
    if (loaded) {
        QCOMPARE(game.manager.oikEnnatys, 6);
        QCOMPARE(game.manager.vaarEnnatys, 4);
        QCOMPARE(game.manager.timeEnnatys, 8);
    } else {
        QCOMPARE(game.manager.oikEnnatys, -1);
        QCOMPARE(game.manager.vaarEnnatys, -2);
        QCOMPARE(game.manager.timeEnnatys, -3);
    }
}

void ManagerTest::secondPause() {
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.open();
    game.manager.frame(20.0f);
    for (int tap = 0; tap < 10; ++tap)
        game.tapRight();
    game.tap(1);
    QCOMPARE(game.sequences.sequences.size(), std::size_t(2));
    game.store.writes = 0;
    game.waitOneSecond();
    // The first pause writes the new record; the second finds a tie and writes nothing.
    QCOMPARE(game.store.writes, 3);
    QCOMPARE(game.text("oikeitaEnnatys"), QStringLiteral("10"));
    QCOMPARE(game.text("aikaEnnatys"), QStringLiteral("20 s"));
    for (const auto& running : game.sequences.sequences)
        QVERIFY(!running.wait);
    game.waitOneSecond();
    QCOMPARE(game.store.writes, 3);
    // The tie of the second pause does not take back the news of the first.
    QVERIFY(game.manager.newRecord());
    QVERIFY(game.manager.firstRecord());
}

void ManagerTest::panelButtons_data() {
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("afterResults");
    QTest::addColumn<int>("clicks");
    QTest::newRow("try again on the results") << QByteArray("uusiYritys") << "Game" << true << 0;
    QTest::newRow("quiz menu on the results")
        << QByteArray("takaisinValikkoon") << "GameMenu" << true << 0;
    QTest::newRow("try again while playing") << QByteArray("uusiYritys") << "Game" << false << 1;
}

void ManagerTest::panelButtons() {
    QFETCH(QByteArray, handler);
    QFETCH(bool, afterResults);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.open();
    if (afterResults) {
        for (int tap = 0; tap < 10; ++tap)
            game.tapWrong();
        game.waitOneSecond();
    }
    QVERIFY(fakes::press(game.manager, handler.constData()));
    QFETCH(QString, screen);
    QCOMPARE(game.loader.loads, QStringList{screen});
    QTEST(game.click.plays, "clicks");
}

void ManagerTest::languageRows_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("nonmetal");
    QTest::addColumn<QString>("recordTitle");
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("textLanguage");
    // What the content gives the labels before any row applies.
    const QString none = QStringLiteral("content");
    QTest::newRow("en") << "en"
                        << "en 0"
                        << "Nonmetal"
                        << "Record"
                        << "Quiz menu"
                        << "en";
    QTest::newRow("fi keeps the content's bank") << "fi"
                                                 << "fi 0"
                                                 << "Epämetalli"
                                                 << "Ennätys"
                                                 << "Visavalikko"
                                                 << "fi";
    QTest::newRow("da keeps its trailing space") << "da"
                                                 << "da 0"
                                                 << "Ikkemetal"
                                                 << "Optage "
                                                 << "Quiz-menu"
                                                 << "da";
    QTest::newRow("zh") << "zh"
                        << "zh 0"
                        << "非金属元素"
                        << "记录"
                        << "测验菜单"
                        << "zh";
    QTest::newRow("zhtw") << "zhtw"
                          << "zhtw 0"
                          << "Nonmetals"
                          << "記錄"
                          << "測驗菜單"
                          << "zhtw";
    QTest::newRow("upper case matches nothing") << "EN"
                                                << "fi 0" << none << none << none << "fi";
    QTest::newRow("no stored language") << ""
                                        << "fi 0" << none << none << none << "fi";
    QTest::newRow("unknown code") << "xx"
                                  << "fi 0" << none << none << none << "fi";
    QTest::newRow("prefix of a code") << "zht"
                                      << "fi 0" << none << none << none << "fi";
}

void ManagerTest::gameScreenTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    // Every language, from a list kept apart from the game's table.
    QFile given(QStringLiteral(GAME_TEST_DATA "/game_screen_texts.tsv"));
    QVERIFY(given.open(QIODevice::ReadOnly));
    int rows = 0;
    for (const QByteArray& line : given.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        QStringList fields = QString::fromUtf8(line).split(QLatin1Char('\t'));
        QCOMPARE(fields.size(), 9);
        const QString code = fields.takeFirst();
        QTest::newRow(qPrintable(code)) << code << fields;
        ++rows;
    }
    QCOMPARE(rows, int(kLanguages.size()));
}

// The eight texts of the game screen, each exactly as given (a space at the end included).
void ManagerTest::gameScreenTexts() {
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    const char* labels[] = {"metalli", "puolimetalli", "epametalli", "loppu",
                            "tulos",   "enkka",        "uusi",       "valikkoon"};
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.store.setText(settings::kLanguage, code);
    for (const char* label : labels)
        fakes::field(game.manager, label)->setProperty("text", QStringLiteral("content"));
    game.open();
    QStringList shown;
    for (const char* label : labels)
        shown << game.text(label);
    QCOMPARE(shown, texts);
}

void ManagerTest::languageRows() {
    QFETCH(QString, code);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    if (!code.isEmpty()) game.store.setText(settings::kLanguage, code);
    for (const char* label : {"epametalli", "enkka", "valikkoon"})
        fakes::field(game.manager, label)->setProperty("text", QStringLiteral("content"));
    game.random.script = {0, 0};
    game.open();
    // A code no row has counts as no language at all.
    const bool known = code == QLatin1String("fi") || game.manager.textLanguage() != "fi";
    QCOMPARE(game.manager.lang, known ? code : QString());
    QTEST(game.text("kysymys"), "question");
    QTEST(game.text("epametalli"), "nonmetal");
    QTEST(game.text("enkka"), "recordTitle");
    QTEST(game.text("valikkoon"), "menuButton");
    // The game's own texts follow the fixed ones: Finnish unless a row applied.
    QTEST(game.manager.textLanguage(), "textLanguage");
}

// Every scored tap says at once how it went and, when wrong, which cell was right, while
// the next question is already up; the question number counts along.
void ManagerTest::feedbackAndProgress() {
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.store.setText(settings::kLanguage, QStringLiteral("en"));
    // The backdrop, then questions 25 (element 26), 7 (element 8) and 3.
    game.random.script = {0, 25, 7, 3};
    int feedbacks = 0;
    QObject::connect(&game.manager, &Manager::answerGiven, [&feedbacks] { ++feedbacks; });
    game.open();
    QCOMPARE(game.manager.questionCount(), 10);
    QCOMPARE(game.manager.questionNumber(), 1);
    QVERIFY(game.manager.playing());

    game.tap(30);
    QCOMPARE(feedbacks, 1);
    QCOMPARE(game.manager.lastTapped(), 30);
    QCOMPARE(game.manager.lastAnswer(), 26);
    QVERIFY(!game.manager.lastCorrect());
    QCOMPARE(game.manager.lastAnswerName(), QStringLiteral("en 25"));
    // The next question is there, and the very next tap answers it.
    QCOMPARE(game.manager.questionNumber(), 2);
    QCOMPARE(game.manager.currentAnswer(), 8);
    game.tap(8);
    QCOMPARE(feedbacks, 2);
    QCOMPARE(game.manager.correct(), 1);
    QCOMPARE(game.manager.wrong(), 1);
    QVERIFY(game.manager.lastCorrect());
    QCOMPARE(game.manager.lastTapped(), 8);
    QCOMPARE(game.manager.questionNumber(), 3);

    for (int tap = 3; tap <= 10; ++tap)
        game.tapWrong();
    QVERIFY(!game.manager.playing());
    QCOMPARE(game.manager.questionNumber(), 10);
    QCOMPARE(feedbacks, 10);
    // Taps after the end are not scored, so they say nothing.
    game.tap(1);
    QCOMPARE(feedbacks, 10);
    QCOMPARE(game.manager.questionNumber(), 10);
}

// The results list exactly the questions answered wrongly, in the order they came, each
// with its answer and the cell tapped, named from the bank of the player's language.
void ManagerTest::mistakesReview() {
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.store.setText(settings::kLanguage, QStringLiteral("en"));
    QVariantList elements;
    for (int n = 1; n <= 118; ++n)
        elements.push_back(QVariantMap{{QStringLiteral("number"), n},
                                       {QStringLiteral("symbol"), QStringLiteral("S%1").arg(n)}});
    game.manager.review()->elements = elements;
    // Question i < 118 names element i + 1; question 130 asks for element 130 * 7 % 118 + 1.
    game.random.script = {0, 130, 1, 2, 3, 4, 5, 6, 7, 8, 0};
    game.open();
    for (int element : {60, 2, 118, 4, 5, 1, 7, 8, 9, 1})
        game.tap(element);
    QCOMPARE(game.manager.wrong(), 3);
    QVERIFY(game.manager.review()->empty());
    game.waitOneSecond();

    struct Expected {
        const char* question;
        int answer;
        int tapped;
    };
    const Expected expected[] = {{"en 130", 85, 60}, {"en 2", 3, 118}, {"en 5", 6, 1}};
    MistakeReview& review = *game.manager.review();
    QCOMPARE(review.mistakes().size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < review.mistakes().size(); ++i) {
        const Mistake& m = *review.at(i);
        const Expected& e = expected[i];
        QCOMPARE(m.question, QLatin1String(e.question));
        QCOMPARE(m.answer, e.answer);
        QCOMPARE(m.answerSymbol, QStringLiteral("S%1").arg(e.answer));
        QCOMPARE(m.answerName, QStringLiteral("en %1").arg(e.answer - 1));
        QCOMPARE(m.tapped, e.tapped);
        QCOMPARE(m.tappedSymbol, QStringLiteral("S%1").arg(e.tapped));
        QCOMPARE(m.tappedName, QStringLiteral("en %1").arg(e.tapped - 1));
    }

    // A mistake goes to the board and back; a later pause keeps the list as it was.
    QCOMPARE(review.chosen(), nullptr);
    QVERIFY(fakes::press(*review.mistakes().at(1), "show"));
    QCOMPARE(review.chosen(), review.mistakes().at(1));
    game.tap(50);
    game.waitOneSecond();
    QCOMPARE(review.mistakes().size(), qsizetype(std::size(expected)));
    QVERIFY(fakes::press(review, "backToResults"));
    QCOMPARE(review.chosen(), nullptr);
}

// The leave button and the back key, at each stage of a quiz. Leaving stores nothing: the
// quiz under way would have been a first record.
void ManagerTest::wayOut_data() {
    QTest::addColumn<QByteArray>("handler");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("loads");
    QTest::addColumn<int>("clicks");
    const QStringList menu{QStringLiteral("GameMenu")};
    QTest::newRow("leave button while playing")
        << QByteArray("leaveQuiz") << "playing" << menu << 1;
    QTest::newRow("back key while playing") << QByteArray("goBack") << "playing" << menu << 1;
    // The results are a second away: a late press must not throw them away.
    QTest::newRow("leave button in the pause")
        << QByteArray("leaveQuiz") << "pause" << QStringList{} << 0;
    QTest::newRow("back key in the pause") << QByteArray("goBack") << "pause" << QStringList{} << 0;
    QTest::newRow("back key on the results") << QByteArray("goBack") << "results" << menu << 0;
    QTest::newRow("back key with a mistake on the board")
        << QByteArray("goBack") << "board" << QStringList{} << 0;
}

void ManagerTest::wayOut() {
    QFETCH(QByteArray, handler);
    QFETCH(QString, stage);
    GameScreenFixture game;
    game.store.setInt(settings::kQuestionCount, 10);
    game.open();
    game.manager.frame(12.0f);
    game.store.writes = 0;
    const int answers = stage == QLatin1String("playing") ? 4 : 10;
    for (int tap = 0; tap < answers; ++tap)
        tap % 2 ? game.tapWrong() : game.tapRight();
    if (stage == QLatin1String("results") || stage == QLatin1String("board")) {
        game.waitOneSecond();
        game.store.writes = 0;
    }
    if (stage == QLatin1String("board"))
        QVERIFY(fakes::press(*game.manager.review()->mistakes().first(), "show"));

    QVERIFY(fakes::press(game.manager, handler.constData()));
    QTEST(game.loader.loads, "loads");
    QTEST(game.click.plays, "clicks");
    QCOMPARE(game.store.writes, 0);
    QCOMPARE(game.manager.review()->chosen(), nullptr);
    // A quiz left while playing has no pause to come; one left in its pause still has it.
    game.waitOneSecond();
    QCOMPARE(game.shown("endScreen"), stage != QLatin1String("playing"));
    if (stage == QLatin1String("playing")) QCOMPARE(game.store.writes, 0);
}

QTEST_MAIN(ManagerTest)
#include "manager_test.moc"
