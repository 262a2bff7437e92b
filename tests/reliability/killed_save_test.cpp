// The game killed at any moment while it saves: a child process plays quizzes as fast as it
// can with the game's own quiz menu and game screen over the real settings file, and is
// killed without warning hundreds of times. After every kill the file must read whole, with
// each quiz length's record as the game wrote it, old or new, and the quiz menu must show it.

#include "../game/game_screen_fixture.h"
#include "../support/replay_seed.h"
#include "settings_trouble.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <cstdio>

using engine::FileStore;
using namespace trouble;

namespace {

const QString kSaveRecordsArg = QStringLiteral("--save-records");

constexpr int kKills = 200;
// The child is killed once it has finished a random number of writes (at most this many),
// a random time later (at most this long), so that the kills fall all over its writes on a
// fast disk as on a slow one.
constexpr int kMostWritesBeforeKill = 3;
constexpr quint32 kMostDelayUs = 8000;
// Quiz number k of a length is played in kFirstSeconds - k seconds with min(k, length) right
// answers, so that every quiz sets a new record and a record tells which quiz wrote it.
constexpr std::int32_t kFirstSeconds = 1000000;

std::int32_t rightAnswers(std::int32_t mode, std::int32_t quiz) { return std::min(quiz, mode); }

// Which quiz wrote the stored record of a length: 0 for none, -1 when its three keys do not
// belong to one quiz.
std::int32_t quizOfRecord(const engine::KeyValueStore& store, std::int32_t mode) {
    const auto record = settings::readRecord(store, mode);
    if (!record) {
        const bool anyKey = store.hasKey(settings::correctKey(mode)) ||
                            store.hasKey(settings::wrongKey(mode)) ||
                            store.hasKey(settings::secondsKey(mode));
        return anyKey ? -1 : 0;
    }
    const std::int32_t quiz = kFirstSeconds - record->seconds;
    const bool whole = quiz > 0 && record->correct == rightAnswers(mode, quiz) &&
                       record->wrong == mode - record->correct;
    return whole ? quiz : -1;
}

bool writeLine(const QByteArray& line) {
    // One write per line: a line in the pipe is whole even when the child is killed after it.
    return std::fputs((line + '\n').constData(), stdout) >= 0 && std::fflush(stdout) == 0;
}

const char* handlerOf(std::int32_t mode) {
    switch (mode) {
    case 10:
        return "kymmenen";
    case 25:
        return "kakskytviisi";
    case 50:
        return "viisikymmenta";
    case 75:
        return "seitsemankytviisi";
    default:
        return "sata";
    }
}

// Child: over and over, chooses a quiz length on the quiz menu and plays that quiz to a new
// record. Before each write it says what it writes ("write count 25", "write record 25 7"),
// and "done" once the write has returned.
int saveRecordsChild(const QString& folder, int firstMode) {
    FileStore store(folder);
    if (!store.warning().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.warning()));
        return 2;
    }
    QByteArray start = "start " + QByteArray::number(store.getInt(settings::kQuestionCount));
    for (const std::int32_t mode : settings::kQuizModes)
        start += ' ' + QByteArray::number(quizOfRecord(store, mode));
    if (!writeLine(start)) return 3;

    fakes::ScriptedRandom random;
    fakes::RecordingLoader loader;
    for (int played = 0; played < 1000000; ++played) {
        const std::int32_t mode =
            settings::kQuizModes[(firstMode + played) % settings::kQuizModes.size()];
        {
            QuizMenu menu;
            QObject labels;
            fakes::CountedSounds sounds;
            fakes::fillObjectFields(menu, labels);
            menu.ac = &sounds.ac;
            menu.taustat = fakes::backdrops();
            engine::Services services;
            services.store = &store;
            services.random = &random;
            services.screens = &loader;
            menu.attach(services);
            engine::runLoadSteps({&menu}, [&loader] { return !loader.loads.isEmpty(); });
            if (!writeLine("write count " + QByteArray::number(mode))) return 3;
            if (!fakes::press(menu, handlerOf(mode)) || !store.lastCommitSucceeded()) return 4;
            if (!writeLine("done")) return 3;
        }
        GameScreenFixture game;
        game.services.store = &store;
        game.open();
        const std::int32_t quiz = quizOfRecord(store, mode) + 1;
        if (quiz < 1 || game.manager.kysymyksiaAlussa != mode) return 5;
        if (!writeLine("write record " + QByteArray::number(mode) + ' ' + QByteArray::number(quiz)))
            return 3;
        game.manager.frame(float(kFirstSeconds - quiz));
        for (int tap = 0; tap < mode; ++tap) {
            if (tap < rightAnswers(mode, quiz))
                game.tapRight();
            else
                game.tapWrong();
        }
        // The second after the last answer passes; the results panel saves the record.
        game.waitOneSecond();
        if (!store.lastCommitSucceeded() || !game.shown("endScreen")) return 4;
        if (quizOfRecord(store, mode) != quiz) return 5;
        if (!writeLine("done")) return 3;
    }
    return 6;
}

// What the parent knows has reached the disk.
struct Saved {
    std::int32_t count = 0;
    std::array<std::int32_t, settings::kQuizModes.size()> quiz{};

    QByteArray startLine() const {
        QByteArray line = "start " + QByteArray::number(count);
        for (const std::int32_t q : quiz)
            line += ' ' + QByteArray::number(q);
        return line;
    }
};

int modeIndex(std::int32_t mode) {
    for (std::size_t i = 0; i < settings::kQuizModes.size(); ++i)
        if (settings::kQuizModes[i] == mode) return int(i);
    return -1;
}

// A write the child had begun and not seen return.
struct Pending {
    enum class Kind { None, Count, Record } kind = Kind::None;
    std::int32_t mode = 0;
    std::int32_t quiz = 0;
};

} // namespace

class KilledSaveTest : public QObject {
    Q_OBJECT
private slots:
    void recordsSurviveKills();
};

void KilledSaveTest::recordsSurviveKills() {
    // Set RELIABILITY_SEED to replay a run's kill moments.
    const std::uint32_t seed = replaySeed("RELIABILITY_SEED");
    QRandomGenerator random(seed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        FileStore store(folder.path());
        store.setText(settings::kLanguage, QStringLiteral("en"));
        QVERIFY(store.lastCommitSucceeded());
    }

    Saved saved;
    QStringList failures;
    int runs = 0;
    int midWrite = 0;
    int menuChecks = 0;
    QElapsedTimer clock;
    clock.start();
    for (int kill = 0; kill < kKills && failures.size() < 5; ++kill) {
        const QString where = QStringLiteral("kill %1 (seed %2)").arg(kill).arg(seed);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {kSaveRecordsArg, folder.path(), QString::number(random.bounded(5))});
        QVERIFY(child.waitForStarted());
        ++runs;
        const int writes = random.bounded(kMostWritesBeforeKill + 1);
        QByteArray out;
        while ((!out.contains('\n') || out.count("\ndone\n") < writes) &&
               child.waitForReadyRead(10000))
            out += child.readAllStandardOutput();
        QVERIFY2(out.count("\ndone\n") >= writes,
                 qPrintable(where + QStringLiteral(": child did not save: ") +
                            child.readAllStandardError()));
        QThread::usleep(random.bounded(kMostDelayUs));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        out += child.readAllStandardOutput();
        if (child.exitStatus() != QProcess::CrashExit) {
            // It found the store other than it left it, or could not save.
            failures << where + QStringLiteral(": child stopped by itself with %1: %2")
                                    .arg(child.exitCode())
                                    .arg(QString::fromLocal8Bit(child.readAllStandardError()));
            break;
        }

        QList<QByteArray> lines = out.split('\n');
        lines.removeLast();
        // A fresh process reads what the last one left.
        if (lines.first() != saved.startLine())
            failures << where + QStringLiteral(": the child read \"%1\", expected \"%2\"")
                                    .arg(QString::fromLatin1(lines.first()),
                                         QString::fromLatin1(saved.startLine()));
        Pending pending;
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> words = line.split(' ');
            if (line == "done") {
                if (pending.kind == Pending::Kind::Count) saved.count = pending.mode;
                if (pending.kind == Pending::Kind::Record)
                    saved.quiz[modeIndex(pending.mode)] = pending.quiz;
                pending = {};
            } else if (words.size() == 3 && words[1] == "count") {
                pending = {Pending::Kind::Count, words[2].toInt(), 0};
            } else if (words.size() == 4 && words[1] == "record") {
                pending = {Pending::Kind::Record, words[2].toInt(), words[3].toInt()};
            }
        }

        const FileStore store(folder.path(), FileStore::Access::ReadOnly);
        if (!store.warning().isEmpty()) failures << where + QStringLiteral(": ") + store.warning();
        if (!asideFiles(folder.path()).isEmpty())
            failures << where + QStringLiteral(": a file was moved aside");
        if (store.getText(settings::kLanguage) != QLatin1String("en"))
            failures << where + QStringLiteral(": the language is lost");
        const std::int32_t count = store.getInt(settings::kQuestionCount);
        if (count != saved.count &&
            !(pending.kind == Pending::Kind::Count && count == pending.mode))
            failures << where + QStringLiteral(": quiz length %1 stored, %2 saved last")
                                    .arg(count)
                                    .arg(saved.count);
        saved.count = count;
        for (std::size_t i = 0; i < settings::kQuizModes.size(); ++i) {
            const std::int32_t mode = settings::kQuizModes[i];
            const std::int32_t quiz = quizOfRecord(store, mode);
            const bool inFlight = pending.kind == Pending::Kind::Record && pending.mode == mode &&
                                  quiz == pending.quiz;
            if (quiz != saved.quiz[i] && !inFlight) {
                const auto record = settings::readRecord(store, mode);
                failures << where + QStringLiteral(": record of %1 holds %2 (quiz %3), quiz %4 "
                                                   "was saved last")
                                        .arg(mode)
                                        .arg(recordText(record))
                                        .arg(quiz)
                                        .arg(saved.quiz[i]);
            }
            saved.quiz[i] = quiz;
        }
        if (!QDir(folder.path()).entryList({kTempPattern}, QDir::Files | QDir::Hidden).isEmpty())
            ++midWrite;

        // Now and then, and at the end, the real quiz menu shows what the file holds.
        if (kill % 50 == 49 || kill == kKills - 1) {
            ScreenHarness game(folder.path());
            QVERIFY(game.start(QStringLiteral("LanguageMenu")));
            QVERIFY(game.waitForScreen(QStringLiteral("GameMenu")));
            ++menuChecks;
            for (const std::int32_t mode : settings::kQuizModes) {
                const QString shown = menuRecord(game, mode);
                const QString stored = recordText(settings::readRecord(store, mode));
                if (shown != stored)
                    failures << where + QStringLiteral(": the menu shows %1 for %2, the file "
                                                       "holds %3")
                                            .arg(shown)
                                            .arg(mode)
                                            .arg(stored);
            }
        }
    }
    int quizzes = 0;
    for (const std::int32_t q : saved.quiz)
        quizzes += q;
    qInfo("%d runs, %d kills injected (%d in the middle of a write), %d records saved, %d menu "
          "checks, %d failures, %lld ms",
          runs, runs, midWrite, quizzes, menuChecks, int(failures.size()), clock.elapsed());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QVERIFY2(quizzes >= kKills / 4, "the child saved too little to test anything");
}

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], qPrintable(kSaveRecordsArg)) == 0) {
        QCoreApplication app(argc, argv);
        return saveRecordsChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QGuiApplication app(argc, argv);
    KilledSaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "killed_save_test.moc"
