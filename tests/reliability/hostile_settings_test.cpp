// Attacks on the settings: what is planted in the settings folder or in the game's way (FIFOs,
// devices, links, huge or damaged files, a lock never let go, a second copy of the game,
// signals, a command line or an environment without a real folder), and what must happen.
// Then the order in which a save reaches the disk, watched at the level of system calls.

#include "app/game_start.h"
#include "settings_trouble.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>

using engine::FileStore;
using engine::SaveStatus;
using namespace trouble;

namespace {

// Arguments that turn this program into a child of a test.
const QString kCopyArg = QStringLiteral("--save-as-a-copy");
const QString kOneSaveArg = QStringLiteral("--save-once");
constexpr int kCopyRounds = 80;

QString entry(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

mode_t kindOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// What was kept aside in the folder, whatever its kind.
QStringList keptAsideEntries(const QString& folder) {
    return QDir(folder).entryList({kAsidePattern}, QDir::AllEntries | QDir::System | QDir::Hidden,
                                  QDir::Name);
}

// A save as the game makes them, from a store of its own: a language and a record of 10.
bool saveSomething(const QString& folder, std::int32_t correct = 7) {
    FileStore store(folder);
    store.setText(settings::kLanguage, QStringLiteral("de"));
    settings::writeRecord(store, 10, correct, 30);
    return store.lastCommitSucceeded();
}

// The settings as a new start of the game reads them, without changing anything.
QString storedLanguage(const QString& folder) {
    return FileStore(folder, FileStore::Access::ReadOnly).getText(settings::kLanguage);
}
QString storedRecord(const QString& folder, std::int32_t mode) {
    return recordText(settings::readRecord(FileStore(folder, FileStore::Access::ReadOnly), mode));
}

struct ProgramRun {
    bool finished = false;
    bool normalExit = false;
    int exitCode = -1;
    QString output;
};

// Runs the game program. With firstFrame it quits once its first frame is shown; otherwise
// `whileRunning` runs once it has started (and may signal it).
ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                      const QString& workingFolder = QString(), bool firstFrame = true,
                      const std::function<void(QProcess&)>& whileRunning = {}) {
    QProcess game;
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    if (firstFrame)
        env.insert(QStringLiteral("ELEMENT_QUIZ_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingFolder.isEmpty()) game.setWorkingDirectory(workingFolder);
    game.start(QStringLiteral(ELEMENT_QUIZ_BINARY),
               QStringList{QStringLiteral("--no-sound")} + arguments);
    ProgramRun run;
    if (!game.waitForStarted(10000)) return run;
    if (whileRunning) whileRunning(game);
    // It may have ended while `whileRunning` waited.
    run.finished = game.state() == QProcess::NotRunning || game.waitForFinished(60000);
    if (!run.finished) {
        game.kill();
        game.waitForFinished();
    }
    run.normalExit = game.exitStatus() == QProcess::NormalExit;
    run.exitCode = game.exitCode();
    run.output = QString::fromLocal8Bit(game.readAll());
    return run;
}

QProcessEnvironment cleanEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ELEMENT_QUIZ_SETTINGS_DIR"));
    return env;
}

// The program started on the folder showed its first frame and ended well.
void startsOn(const QString& folder) {
    const ProgramRun run =
        runProgram({QStringLiteral("--settings-dir"), folder}, cleanEnvironment());
    QVERIFY2(run.finished, "the game hung");
    QVERIFY2(run.normalExit && run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.output.contains(QLatin1String("first-frame")), qPrintable(run.output));
}

// Something that is no settings file stood in its place: moved aside whole, of the same kind,
// and the game then saves as usual.
void movedAsideThenSaves(const QString& folder, mode_t kind) {
    const QStringList aside = keptAsideEntries(folder);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(kindOf(entry(folder, aside.first())), kind);
    QVERIFY(saveSomething(folder));
    QCOMPARE(kindOf(entry(folder, kFileName)), mode_t(S_IFREG));
    QCOMPARE(storedLanguage(folder), QStringLiteral("de"));
}

// Holds the folder's lock as another copy of the game would, starts the game with a save owed
// (a quiz length to store), sends it SIGTERM and lets go of the lock `heldMs` later.
ProgramRun quitWhileLocked(const QString& folder, int heldMs) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) return {};
    return runProgram({QStringLiteral("--settings-dir"), folder, QStringLiteral("--questions"),
                       QStringLiteral("25")},
                      cleanEnvironment(), QString(), false, [&](QProcess& game) {
                          QTest::qWait(1500);
                          ::kill(pid_t(game.processId()), SIGTERM);
                          QTest::qWait(heldMs);
                          ::close(fd);
                      });
}

void signalWhileSaving(const QString& folder, int signal) {
    const ProgramRun run =
        runProgram({QStringLiteral("--settings-dir"), folder, QStringLiteral("--questions"),
                    QStringLiteral("25")},
                   cleanEnvironment(), QString(), false, [signal](QProcess& game) {
                       QTest::qWait(1500);
                       ::kill(pid_t(game.processId()), signal);
                   });
    QVERIFY2(run.finished, "the game did not end");
    QVERIFY2(run.normalExit && run.exitCode == 0,
             qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.output)));
    QCOMPARE(FileStore(folder, FileStore::Access::ReadOnly).getInt(settings::kQuestionCount), 25);
}

// A command line or environment that names no real folder: refused before anything starts.
void refusedAtStart(const QStringList& arguments, const QProcessEnvironment& env,
                    const QString& workingFolder, const char* message) {
    const ProgramRun run = runProgram(arguments, env, workingFolder);
    QVERIFY(run.finished);
    QVERIFY2(run.normalExit && run.exitCode == 1, qPrintable(run.output));
    QVERIFY2(run.output.contains(QLatin1String(message)), qPrintable(run.output));
    QCOMPARE(folderEntries(workingFolder), QStringList());
}

struct Attack {
    const char* planted;
    const char* mustHappen;
    std::function<void(const QString& folder)> plant;
    std::function<void(const QString& folder)> play;
};

QList<Attack> attacks() {
    const auto fifo = [](const QString& name) {
        return [name](const QString& folder) {
            QVERIFY(::mkfifo(QFile::encodeName(entry(folder, name)).constData(), 0600) == 0);
        };
    };
    const auto link = [](const char* target, const QString& name) {
        return [target, name](const QString& folder) {
            QVERIFY(QFile::link(QLatin1String(target), entry(folder, name)));
        };
    };
    const auto bytes = [](const QByteArray& content) {
        return [content](const QString& folder) {
            QVERIFY(writeBytes(entry(folder, kFileName), content));
        };
    };
    const auto nothing = [](const QString&) {};
    const auto startsThenMovedAside = [](mode_t kind) {
        return [kind](const QString& folder) {
            startsOn(folder);
            if (QTest::currentTestFailed()) return;
            movedAsideThenSaves(folder, kind);
        };
    };
    const QString victim = QStringLiteral("notes.txt");
    const QByteArray victimBytes = "the player's own notes\n";
    const QString tmp = QStringLiteral("settings.json.tmp");

    return {
        {"settings.json is a FIFO", "the game starts at once; the FIFO is moved aside",
         fifo(kFileName), startsThenMovedAside(S_IFIFO)},
        {"settings.json is a link to /dev/zero", "the game starts; the link is moved aside",
         link("/dev/zero", kFileName), startsThenMovedAside(S_IFLNK)},
        {"settings.json is a link to /dev/urandom", "the game starts; the link is moved aside",
         link("/dev/urandom", kFileName), startsThenMovedAside(S_IFLNK)},
        {"settings.json is a folder", "the game starts; the folder is moved aside",
         [](const QString& folder) { QVERIFY(QDir(folder).mkdir(kFileName)); },
         startsThenMovedAside(S_IFDIR)},
        {"settings.json of 2 MiB", "the game starts empty; the file is moved aside whole",
         bytes("{\"lang\": \"fi\", \"pad\": \"" + QByteArray(2 << 20, 'x') + "\"}"),
         startsThenMovedAside(S_IFREG)},
        {"a FIFO named settings.json.tmp", "saves go on; the FIFO is left alone", fifo(tmp),
         [tmp](const QString& folder) {
             for (int save = 0; save < 3; ++save)
                 QVERIFY(saveSomething(folder, 5 + save));
             QCOMPARE(kindOf(entry(folder, tmp)), mode_t(S_IFIFO));
             QCOMPARE(storedRecord(folder, 10), QStringLiteral("7/3/30 s"));
         }},
        {"settings.json.tmp links to another file of the player's",
         "the file is untouched; settings.json is a file of its own",
         [=](const QString& folder) {
             QVERIFY(writeBytes(entry(folder, victim), victimBytes));
             QVERIFY(QFile::link(entry(folder, victim), entry(folder, tmp)));
         },
         [=](const QString& folder) {
             QVERIFY(saveSomething(folder));
             QCOMPARE(readBytes(entry(folder, victim)), victimBytes);
             QCOMPARE(kindOf(entry(folder, kFileName)), mode_t(S_IFREG));
             QCOMPARE(storedLanguage(folder), QStringLiteral("de"));
         }},
        {"a temporary file of a save killed halfway", "it is cleared away; saves go on",
         [](const QString& folder) {
             QVERIFY(writeBytes(entry(folder, QStringLiteral("settings.json.tmp-Xq3ZpA")),
                                "{\"lang\": \"f"));
         },
         [](const QString& folder) {
             QVERIFY(saveSomething(folder));
             QCOMPARE(folderEntries(folder), QStringList{kFileName});
         }},
        {"one record value of 1e400",
         "only that record is lost: the language and the other record stay; the original is "
         "kept aside before the first save",
         bytes(R"({"lang": "fi", "oikEnnatys10": 1e400, "vaarEnnatys10": 2, "timeEnnatys10": 9,
                   "oikEnnatys25": 20, "vaarEnnatys25": 5, "timeEnnatys25": 61})"),
         [](const QString& folder) {
             const QByteArray original = readBytes(entry(folder, kFileName));
             {
                 FileStore store(folder);
                 QCOMPARE(store.getText(settings::kLanguage), QStringLiteral("fi"));
                 QVERIFY(!settings::readRecord(store, 10));
                 QCOMPARE(recordText(settings::readRecord(store, 25)), QStringLiteral("20/5/61 s"));
                 store.setInt(settings::kQuestionCount, 25);
                 QVERIFY(store.lastCommitSucceeded());
             }
             QVERIFY(keptAside(folder, original));
             QCOMPARE(storedLanguage(folder), QStringLiteral("fi"));
             QCOMPARE(storedRecord(folder, 25), QStringLiteral("20/5/61 s"));
         }},
        {"the settings folder is a file",
         "the game starts and plays; saves fail and say why; the file is untouched", nothing,
         [](const QString& folder) {
             const QString file = entry(folder, QStringLiteral("not-a-folder"));
             QVERIFY(writeBytes(file, "mine"));
             const ProgramRun run =
                 runProgram({QStringLiteral("--settings-dir"), file, QStringLiteral("--questions"),
                             QStringLiteral("25")},
                            cleanEnvironment());
             // The quiz length asked for was not saved: the exit status and stderr say so.
             QVERIFY2(run.normalExit && run.exitCode == kNotSavedStatus, qPrintable(run.output));
             QVERIFY2(run.output.contains(QLatin1String("could not be saved")),
                      qPrintable(run.output));
             QVERIFY2(run.output.contains(QLatin1String("progress not saved")) &&
                          run.output.contains(settings::kQuestionCount),
                      qPrintable(run.output));
             QCOMPARE(readBytes(file), QByteArray("mine"));
             FileStore store(file);
             store.setInt(settings::kQuestionCount, 10);
             QVERIFY(!store.lastCommitSucceeded());
             QCOMPARE(store.status().problem(), SaveStatus::Problem::Other);
         }},
        {"another program holds the folder's lock and never lets go",
         "a save gives up within seconds and is known to have failed; it is saved once the "
         "lock is free",
         nothing,
         [](const QString& folder) {
             const int fd =
                 ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
             FileStore store(folder);
             QElapsedTimer clock;
             clock.start();
             store.setText(settings::kLanguage, QStringLiteral("sv"));
             const bool saved = store.lastCommitSucceeded();
             const qint64 waited = clock.elapsed();
             ::close(fd);
             QVERIFY(!saved);
             QVERIFY2(waited < 10000, qPrintable(QString::number(waited)));
             QVERIFY(store.flush());
             QCOMPARE(storedLanguage(folder), QStringLiteral("sv"));
         }},
        {"copy B on the quiz menu while copy A sets a record; then B taps 25",
         "A's record stays, and B's choice is saved beside it", nothing,
         [](const QString& folder) {
             FileStore b(folder);
             FileStore a(folder);
             settings::writeRecord(a, 25, 6, 40);
             QVERIFY(a.lastCommitSucceeded());
             b.setInt(settings::kQuestionCount, 25);
             QVERIFY(b.lastCommitSucceeded());
             QCOMPARE(storedRecord(folder, 25), QStringLiteral("6/19/40 s"));
             QCOMPARE(FileStore(folder).getInt(settings::kQuestionCount), 25);
             // B's menu shows what is on the disk now, A's record included.
             QCOMPARE(recordText(settings::readRecord(b.saved(), 25)), QStringLiteral("6/19/40 s"));
         }},
        {"copy A sets 6 right; then copy B, started earlier, gets 3 right",
         "the better record stays whichever copy saves last", nothing,
         [](const QString& folder) {
             FileStore b(folder);
             FileStore a(folder);
             settings::writeRecord(a, 25, 6, 40);
             QVERIFY(a.lastCommitSucceeded());
             settings::writeRecord(b, 25, 3, 20);
             QVERIFY(b.lastCommitSucceeded());
             QCOMPARE(storedRecord(folder, 25), QStringLiteral("6/19/40 s"));
             // As many right in fewer seconds still wins.
             settings::writeRecord(b, 25, 6, 35);
             QVERIFY(b.lastCommitSucceeded());
             QCOMPARE(storedRecord(folder, 25), QStringLiteral("6/19/35 s"));
         }},
        {"two copies saving at the same moment, over and over",
         "every save of both lands: each copy's own values and the best record, in a file "
         "that reads whole",
         nothing,
         [](const QString& folder) {
             QProcess copies[2];
             for (int c = 0; c < 2; ++c) {
                 copies[c].setProcessChannelMode(QProcess::MergedChannels);
                 copies[c].start(QCoreApplication::applicationFilePath(),
                                 {kCopyArg, folder, QString::number(c)});
             }
             for (QProcess& copy : copies) {
                 QVERIFY(copy.waitForFinished(120000));
                 QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                          copy.readAll().constData());
             }
             const FileStore store(folder, FileStore::Access::ReadOnly);
             QVERIFY2(store.warning().isEmpty(), qPrintable(store.warning()));
             QCOMPARE(store.getInt(QStringLiteral("copy0")), kCopyRounds);
             QCOMPARE(store.getInt(QStringLiteral("copy1")), kCopyRounds);
             // Copy 0 reaches kCopyRounds right, copy 1 one fewer but faster.
             QCOMPARE(recordText(settings::readRecord(store, 100)),
                      recordText(settings::Record{kCopyRounds, 100 - kCopyRounds, 500}));
             QVERIFY(keptAsideEntries(folder).isEmpty());
         }},
        {"the game closed right after the last answer, before the results show",
         "that quiz's record is saved", nothing,
         [](const QString& folder) {
             {
                 FileStore before(folder);
                 before.setText(settings::kLanguage, QStringLiteral("en"));
                 before.setInt(settings::kQuestionCount, 10);
                 QVERIFY(before.lastCommitSucceeded());
             }
             {
                 ScreenHarness game(folder);
                 QVERIFY(game.start(QStringLiteral("Game")));
                 QVERIFY(game.waitForScreen(QStringLiteral("Game")));
                 for (int tap = 0; tap < 10; ++tap) {
                     const Manager* manager = controllerOf<Manager>(game);
                     QVERIFY(manager);
                     const int answer = manager->currentAnswer();
                     QVERIFY(game.tap(
                         QStringLiteral("cell%1").arg(tap < 6 ? answer : answer % 118 + 1)));
                 }
                 QVERIFY(!resultsShown(game));
             }
             const auto record = settings::readRecord(FileStore(folder), 10);
             QVERIFY(record);
             QCOMPARE(record->correct, 6);
             QCOMPARE(record->wrong, 4);
         }},
        {"SIGTERM while a save is on its way",
         "the game ends as a closed window does: exit 0, "
         "the value saved",
         nothing, [](const QString& folder) { signalWhileSaving(folder, SIGTERM); }},
        {"SIGINT while a save is on its way", "exit 0, the value saved", nothing,
         [](const QString& folder) { signalWhileSaving(folder, SIGINT); }},
        {"SIGHUP while a save is on its way", "exit 0, the value saved", nothing,
         [](const QString& folder) { signalWhileSaving(folder, SIGHUP); }},
        {"no HOME and no XDG_DATA_HOME",
         "the game starts and says nothing is saved; no file in the working folder or at the "
         "root",
         nothing,
         [](const QString& folder) {
             const QString atRoot = QStringLiteral("/.local/share/element-quiz/settings.json");
             const QFileInfo before(atRoot);
             QProcessEnvironment env = cleanEnvironment();
             env.remove(QStringLiteral("HOME"));
             env.remove(QStringLiteral("XDG_DATA_HOME"));
             const ProgramRun run =
                 runProgram({QStringLiteral("--questions"), QStringLiteral("25")}, env, folder);
             // The quiz length asked for could not be kept: the exit status says so.
             QVERIFY2(run.normalExit && run.exitCode == kNotSavedStatus, qPrintable(run.output));
             QVERIFY2(run.output.contains(QLatin1String("no folder for the settings")),
                      qPrintable(run.output));
             QCOMPARE(folderEntries(folder), QStringList());
             const QFileInfo after(atRoot);
             QCOMPARE(after.exists(), before.exists());
             if (after.exists()) QCOMPARE(after.lastModified(), before.lastModified());
         }},
        {"--settings-dir \"\"", "refused on the command line", nothing,
         [](const QString& folder) {
             refusedAtStart({QStringLiteral("--settings-dir"), QString()}, cleanEnvironment(),
                            folder, "absolute folder");
         }},
        {"--settings-dir of a relative folder", "refused on the command line", nothing,
         [](const QString& folder) {
             refusedAtStart({QStringLiteral("--settings-dir"), QStringLiteral("saves")},
                            cleanEnvironment(), folder, "absolute folder");
         }},
        {"the settings folder is a link to a folder not made yet",
         "the folder is made where the link points, and the game saves there",
         [](const QString& folder) {
             QVERIFY(QFile::link(entry(folder, QStringLiteral("later")),
                                 entry(folder, QStringLiteral("link"))));
         },
         [](const QString& folder) {
             const QString link = entry(folder, QStringLiteral("link"));
             const ProgramRun run =
                 runProgram({QStringLiteral("--settings-dir"), link, QStringLiteral("--questions"),
                             QStringLiteral("25")},
                            cleanEnvironment());
             QVERIFY2(run.normalExit && run.exitCode == 0, qPrintable(run.output));
             QVERIFY(QFileInfo(entry(folder, QStringLiteral("later"))).isDir());
             QCOMPARE(FileStore(link).getInt(settings::kQuestionCount), 25);
             QVERIFY(QFileInfo(link).isSymLink());
         }},
        {"the settings folder is a link into a folder that does not exist",
         "nothing is made; saves fail and say so",
         [](const QString& folder) {
             QVERIFY(QFile::link(entry(folder, QStringLiteral("gone/later")),
                                 entry(folder, QStringLiteral("link"))));
         },
         [](const QString& folder) {
             FileStore store(entry(folder, QStringLiteral("link")));
             store.setInt(settings::kQuestionCount, 25);
             QVERIFY(!store.lastCommitSucceeded());
             QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("link")});
         }},
        {"another program holds the folder's lock for 8 s as the game is told to quit",
         "the game waits for its save a few seconds, then ends with a status that is not 0, "
         "saying on stderr what was not saved and why",
         nothing,
         [](const QString& folder) {
             const ProgramRun run = quitWhileLocked(folder, 8000);
             QVERIFY2(run.finished, "the game did not end");
             QVERIFY2(run.normalExit && run.exitCode == kNotSavedStatus,
                      qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.output)));
             QVERIFY2(run.output.contains(QLatin1String("progress not saved")) &&
                          run.output.contains(settings::kQuestionCount) &&
                          run.output.contains(QLatin1String("another program holds")),
                      qPrintable(run.output));
             QVERIFY(!FileStore(folder).hasKey(settings::kQuestionCount));
         }},
        {"another program holds the folder's lock for 1 s as the game is told to quit",
         "the game waits for its save, which lands; it ends with status 0", nothing,
         [](const QString& folder) {
             const ProgramRun run = quitWhileLocked(folder, 1000);
             QVERIFY2(run.finished && run.normalExit && run.exitCode == 0,
                      qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.output)));
             QCOMPARE(FileStore(folder).getInt(settings::kQuestionCount), 25);
         }},
        {"another program holds the folder's lock at the start and while a save is owed",
         "the game thread never waits for it: neither the start nor a screen's read of what "
         "is saved",
         nothing,
         [](const QString& folder) {
             QVERIFY(writeBytes(entry(folder, kFileName), R"({"lang": "fi"})"));
             const int fd =
                 ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
             const auto unlock = qScopeGuard([fd] { ::close(fd); });
             QElapsedTimer clock;
             clock.start();
             FileStore store(folder);
             const qint64 started = clock.restart();
             QCOMPARE(store.getText(settings::kLanguage), QStringLiteral("fi"));
             settings::writeRecord(store, 10, 8, 30);
             clock.restart();
             const bool shown = settings::readRecord(store.saved(), 10).has_value();
             const qint64 read = clock.elapsed();
             // Each wait for the lock lasts its whole patience: hundreds of milliseconds.
             QVERIFY2(started < 250 && read < 250,
                      qPrintable(QStringLiteral("start %1 ms, read %2 ms").arg(started).arg(read)));
             QVERIFY(!shown);
         }},
        {"ELEMENT_QUIZ_SETTINGS_DIR of a relative folder", "refused at start", nothing,
         [](const QString& folder) {
             QProcessEnvironment env = cleanEnvironment();
             env.insert(QStringLiteral("ELEMENT_QUIZ_SETTINGS_DIR"), QStringLiteral("saves"));
             refusedAtStart({}, env, folder, "absolute folder");
         }},
        {"--check --questions 50 on a player's settings", "the settings are not touched",
         bytes(R"({"kysymyksiaAlussa": 10, "lang": "fi"})"),
         [](const QString& folder) {
             const QByteArray before = readBytes(entry(folder, kFileName));
             QProcess check;
             QProcessEnvironment env = cleanEnvironment();
             env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
             env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
             check.setProcessEnvironment(env);
             check.setProcessChannelMode(QProcess::MergedChannels);
             check.start(QStringLiteral(ELEMENT_QUIZ_BINARY),
                         {QStringLiteral("--check"), QStringLiteral("--questions"),
                          QStringLiteral("50"), QStringLiteral("--settings-dir"), folder});
             QVERIFY(check.waitForFinished(120000));
             QVERIFY2(check.exitCode() == 0, check.readAll().constData());
             QCOMPARE(readBytes(entry(folder, kFileName)), before);
             QCOMPARE(folderEntries(folder), QStringList{kFileName});
         }},
    };
}

// Child: one copy of the game saving its own value and a record of 100, round after round,
// beside another copy doing the same. Copy 0 gets one more right each round, copy 1 as many
// as copy 0 had a round before, and always in fewer seconds.
int saveAsACopy(const QString& folder, int copy) {
    FileStore store(folder);
    const QString own = QStringLiteral("copy%1").arg(copy);
    for (int round = 1; round <= kCopyRounds; ++round) {
        store.setInt(own, round);
        settings::writeRecord(store, 100, copy == 0 ? round : round - 1, copy == 0 ? 500 : 400);
        if (!store.lastCommitSucceeded()) return 2;
    }
    return 0;
}

// Child: one save over an existing file, to be watched.
int saveOnce(const QString& folder) {
    FileStore store(folder);
    store.setText(settings::kLanguage, QStringLiteral("en"));
    return store.lastCommitSucceeded() ? 0 : 2;
}

} // namespace

class HostileSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void attacks_data();
    void attacks();
    void durableWriteOrder();
};

void HostileSettingsTest::attacks_data() {
    QTest::addColumn<int>("row");
    const QList<Attack> table = ::attacks();
    for (int i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].planted) << i;
}

void HostileSettingsTest::attacks() {
    QFETCH(int, row);
    const Attack attack = ::attacks().at(row);
    qInfo("planted: %s; must happen: %s", attack.planted, attack.mustHappen);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    attack.plant(folder.path());
    if (QTest::currentTestFailed()) return;
    attack.play(folder.path());
}

void HostileSettingsTest::durableWriteOrder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeBytes(entry(folder.path(), kFileName), R"({"lang": "fi"})"));
    const QString log = entry(folder.path(), QStringLiteral("calls.log"));
    QProcess traced;
    traced.setProcessChannelMode(QProcess::MergedChannels);
    // LeakSanitizer cannot work under ptrace; the same save runs untraced in the other cases.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer +
                                                           (sanitizer.isEmpty() ? "" : ":") +
                                                           QStringLiteral("detect_leaks=0"));
    traced.setProcessEnvironment(environment);
    traced.start(QStringLiteral("strace"),
                 {QStringLiteral("-f"), QStringLiteral("-o"), log, QStringLiteral("-e"),
                  QStringLiteral("trace=openat,write,fsync,fdatasync,close,rename,renameat,"
                                 "renameat2"),
                  QCoreApplication::applicationFilePath(), kOneSaveArg, folder.path()});
    QVERIFY(traced.waitForFinished(60000));
    QVERIFY2(traced.exitCode() == 0, traced.readAll().constData());
    const QStringList calls = QString::fromUtf8(readBytes(log)).split(QLatin1Char('\n'));

    // The temporary file: created exclusively, written, flushed, renamed over the file, and
    // then the folder flushed, in that order and each once done.
    const QRegularExpression created(
        QStringLiteral(R"re(openat\(.*"([^"]*settings\.json\.tmp-[^"]*)".*O_EXCL.*\) = (\d+))re"));
    const QRegularExpression pid(QStringLiteral("^\\d+\\s+"));
    QString tempPath;
    QString tempFd;
    QStringList steps;
    QString folderFd;
    for (const QString& call : calls) {
        if (tempPath.isEmpty()) {
            const auto match = created.match(call);
            if (match.hasMatch()) {
                tempPath = match.captured(1);
                tempFd = match.captured(2);
                steps << QStringLiteral("create");
            }
            continue;
        }
        QString rest = call;
        rest.remove(pid);
        // A call on one file descriptor, also when strace cut it in two ("<unfinished ...>").
        const auto on = [&rest](const char* name, const QString& fd) {
            const QString start = QLatin1String(name) + QLatin1Char('(') + fd;
            return rest.startsWith(start) && rest.size() > start.size() &&
                   (rest[start.size()] == QLatin1Char(')') ||
                    rest[start.size()] == QLatin1Char(',') ||
                    rest[start.size()] == QLatin1Char(' '));
        };
        const bool renamed = steps.contains(QStringLiteral("rename"));
        if (!renamed && on("write", tempFd))
            steps << QStringLiteral("write");
        else if (!renamed && on("fsync", tempFd))
            steps << QStringLiteral("fsync file");
        else if (!renamed && on("close", tempFd))
            steps << QStringLiteral("close");
        else if (rest.contains(QLatin1String("rename")) && rest.contains(tempPath) &&
                 rest.contains(QStringLiteral("\"%1\"").arg(entry(folder.path(), kFileName))))
            steps << QStringLiteral("rename");
        else if (steps.contains(QStringLiteral("rename")) && folderFd.isEmpty() &&
                 rest.startsWith(QLatin1String("openat(")) &&
                 rest.contains(QStringLiteral("\"%1\"").arg(folder.path())) &&
                 rest.contains(QLatin1String("O_DIRECTORY")))
            folderFd = rest.section(QStringLiteral(" = "), 1).trimmed();
        else if (!folderFd.isEmpty() && on("fsync", folderFd))
            steps << QStringLiteral("fsync folder");
    }
    steps.removeDuplicates();
    QCOMPARE(steps, (QStringList{QStringLiteral("create"), QStringLiteral("write"),
                                 QStringLiteral("fsync file"), QStringLiteral("close"),
                                 QStringLiteral("rename"), QStringLiteral("fsync folder")}));
    QCOMPARE(storedLanguage(folder.path()), QStringLiteral("en"));
}

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], qPrintable(kCopyArg)) == 0) {
        QCoreApplication app(argc, argv);
        return saveAsACopy(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    if (argc == 3 && qstrcmp(argv[1], qPrintable(kOneSaveArg)) == 0) {
        QCoreApplication app(argc, argv);
        return saveOnce(QString::fromLocal8Bit(argv[2]));
    }
    QGuiApplication app(argc, argv);
    HostileSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hostile_settings_test.moc"
