// The game's benchmark: start-up, screen changes, taps, an idle quiz, memory and the record
// write at the end of a quiz, each beside a bare Qt Quick program (element-quiz-baseline)
// that shows the same texts in plain Text items. It runs the game as a player would: a sound
// server playing into a null sink, the programs read from the disk at every cold start, a
// row on one processor, and a row in a real window drawn with OpenGL. Prints a table; it
// checks nothing.
//
//   element-quiz-bench [--runs N] [--figures start,pinned,window,screens,idle,sound,memory]
//                      [--keep]
//
// It starts copies of itself for the figures that need a process of their own:
//   --child-idle SECONDS --settings-dir FOLDER   an idle quiz's CPU time
//   --child-session en,ru,...                    a session's peak resident memory
//   --child-sound --settings-dir FOLDER          taps' sounds, the output awake and woken
//   --child-first-second --settings-dir FOLDER   the CPU time of the second after the first
//                                                frame

#include "app/game_session.h"
#include "cold_start.h"
#include "engine/running_platform.h"
#include "first_second.h"
#include "idle_quiz.h"
#include "player_setting.h"
#include "programs.h"
#include "record_write.h"
#include "screen_changes.h"
#include "screen_texts.h"
#include "session_memory.h"
#include "shared.h"
#include "sound_sleep.h"
#include "table.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <cstring>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(ElementQuizPlugin)

using namespace bench;

namespace {

const QString kGame = QStringLiteral(ELEMENT_QUIZ_BINARY);
const QString kBaseline = QStringLiteral(ELEMENT_QUIZ_BASELINE);

struct Figures {
    std::optional<ColdStarts> cold;
    std::optional<ColdStarts> pinned;
    std::optional<ColdStarts> windowCold;
    std::optional<GameFigures> game;
    std::optional<BaselineFigures> bare;
    std::optional<RecordWrite> recordWrite;
    std::optional<IdleFigures> idle;
    std::optional<IdleFigures> windowIdle;
    std::optional<FirstSecond> firstSecond;
    std::optional<SoundSleep> sound;
    Series peak;
    Series peakBase;
};

QList<Row> startRows(const std::optional<ColdStarts>& cold, const QString& where) {
    if (!cold) return {};
    return {
        ratioRow(QStringLiteral("Cold start to the first frame of LanguageMenu%1 (ms)").arg(where),
                 cold->languages, cold->languagesBase, 1, 1.3),
        ratioRow(QStringLiteral("Cold start, language stored, to the first frame of "
                                "GameMenu%1 (ms)")
                     .arg(where),
                 cold->menu, cold->menuBase, 1, 1.3)};
}

QList<Row> rowsOf(const Figures& f) {
    QList<Row> rows = startRows(f.cold, QString());
    rows += startRows(f.pinned, QStringLiteral(", on one core"));
    rows += startRows(f.windowCold, QStringLiteral(", real window"));
    if (f.game && f.bare) {
        const GameFigures& game = *f.game;
        rows.push_back({QStringLiteral("Quiz button tap to the first frame of Game (ms)"),
                        game.quizToGame, f.bare->menuToGame, 1, QStringLiteral("≤ 50 ms"),
                        game.quizToGame.median() <= 50});
        rows.push_back({QStringLiteral("Try-again tap to the new Game's first frame (ms)"),
                        game.tryAgainToGame, f.bare->gameToGame, 1, QStringLiteral("≤ 50 ms"),
                        game.tryAgainToGame.median() <= 50});
        rows.push_back({QStringLiteral("Answer tap to the frame with new counts and question "
                                       "(ms); on the next frame: %1 of %2")
                            .arg(game.tapsOnNextFrame)
                            .arg(game.taps),
                        game.tapToFrame, f.bare->tapToFrame, 1,
                        QStringLiteral("next frame, ≤ 17 ms"),
                        game.tapToFrame.median() <= 17 && game.tapsOnNextFrame == game.taps});
    }
    if (f.idle) {
        rows.push_back(ratioRow(QStringLiteral("Idle quiz, %1 s: CPU (% of one core); baseline: "
                                               "one text changed once a second")
                                    .arg(kIdleSeconds),
                                f.idle->cpu, f.idle->cpuBase, 2, 1.5));
        rows.push_back({QStringLiteral("Idle quiz: frames drawn per second"), f.idle->frames,
                        f.idle->framesBase, 1, QStringLiteral("what changed"), true});
    }
    if (f.windowIdle) {
        rows.push_back(ratioRow(QStringLiteral("Idle quiz, real window: CPU (% of one core); "
                                               "baseline: one text changed once a second"),
                                f.windowIdle->cpu, f.windowIdle->cpuBase, 2, 1.5));
        rows.push_back({QStringLiteral("Idle quiz, real window: frames drawn per second"),
                        f.windowIdle->frames, f.windowIdle->framesBase, 1,
                        QStringLiteral("what changed"), true});
    }
    if (f.sound) {
        rows.push_back({QStringLiteral("Sound output asleep after %1 s without a sound: %2 of %3 "
                                       "times; tap to its sound's first sample, output awake (ms)")
                            .arg(engine::buildSoundSleepMs() / 1000.0 + 1.5)
                            .arg(f.sound->asleep)
                            .arg(f.sound->sleeps),
                        f.sound->awake, Series{}, 1, QStringLiteral("–"), true});
        rows.push_back({QStringLiteral("First tap after a sleep to its sound's first sample, on "
                                       "the null sink (ms)"),
                        f.sound->woken, Series{}, 1, QStringLiteral("asleep, ≤ 30 ms"),
                        f.sound->asleep == f.sound->sleeps &&
                            f.sound->woken.values.size() == f.sound->sleeps &&
                            f.sound->woken.max() <= 30});
    }
    if (f.firstSecond)
        rows.push_back(ratioRow(QStringLiteral("CPU in the first second after the first frame of "
                                               "LanguageMenu, real window (ms)"),
                                f.firstSecond->game, f.firstSecond->baseline, 1, 1.5));
    if (!f.peak.empty())
        rows.push_back(ratioRow(QStringLiteral("Peak resident memory, every screen in %1 (MiB)")
                                    .arg(kLanguages.join(QStringLiteral(", "))),
                                f.peak, f.peakBase, 1, 1.3));
    if (f.game) {
        const GameFigures& game = *f.game;
        rows.push_back({QStringLiteral("Quiz end with a new record written: longest frame (ms); "
                                       "records written: %1 of %2; baseline: a quiz end with no "
                                       "record to write")
                            .arg(game.recordsWritten)
                            .arg(game.recordQuizzes),
                        game.recordFrame, game.plainEndFrame, 1,
                        QStringLiteral("≤ 50 ms, every frame"), game.recordFrame.max() <= 50});
    }
    if (f.recordWrite) {
        rows.push_back({QStringLiteral("The record write alone, three keys: time on the game "
                                       "thread (ms)"),
                        f.recordWrite->onGameThread, Series{}, 2, QStringLiteral("–"), true});
        rows.push_back({QStringLiteral("The record write alone: until it is on the disk, written "
                                       "aside, flushed and renamed (ms)"),
                        f.recordWrite->toDisk, Series{}, 2, QStringLiteral("–"), true});
    }
    return rows;
}

QString heading(int runs) {
    return QStringLiteral(
               "Element Quiz benchmark, %1, Qt %2, %3 cores, window %4, %5 runs each (cold "
               "starts %6). Sound plays into a null sink of a PulseAudio server of the "
               "benchmark's own. Offscreen platform with the software renderer, except the "
               "rows marked real window (Xvfb, OpenGL on llvmpipe). Before every cold start "
               "both programs' files are dropped from the page cache; the rows on one core run "
               "both programs pinned to one processor.\n"
               "Figures: median (min–max); ratio: medians, game / bare Qt Quick program with "
               "the same texts. Met: the median against the target; at the quiz end, the "
               "longest frame of every run.")
        .arg(QDate::currentDate().toString(Qt::ISODate), QString::fromLatin1(qVersion()))
        .arg(QThread::idealThreadCount())
        .arg(windowSizeText())
        .arg(runs)
        .arg(2 * runs);
}

int runBenchmark(int runs, const QStringList& wantedFigures, bool keepWork) {
    const auto wanted = [&wantedFigures](const char* name) {
        return wantedFigures.isEmpty() || wantedFigures.contains(QLatin1String(name));
    };
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir work(workFolderTemplate());
    if (!work.isValid()) return 1;
    work.setAutoRemove(!keepWork);
    if (keepWork) progress(QStringLiteral("texts and settings kept in ") + work.path());

    PlayerSetting setting;
    QString error;
    if (!setting.startSound(&error)) {
        progress(error);
        return 1;
    }
    if ((wanted("window")) && !setting.startDisplay(&error)) {
        progress(error);
        return 1;
    }

    progress(QStringLiteral("reading the screens' texts"));
    const auto texts = collectTexts(work.filePath(QStringLiteral("collect")));
    if (!texts) return 1;
    const auto baselineJob = [&](const QString& screen, const QStringList& more = {}) {
        return Job{kBaseline, QStringList{QStringLiteral("--screen"), screen,
                                          QStringLiteral("--size"), windowSizeText()} +
                                  more};
    };

    Figures figures;
    const QString fresh = work.filePath(QStringLiteral("fresh"));
    const QString withLanguage = work.filePath(QStringLiteral("with-language"));
    QDir().mkpath(fresh);
    storeLanguage(withLanguage, QStringLiteral("en"));
    const StartJobs starts{
        {kGame, {QStringLiteral("--settings-dir"), fresh}},
        {kGame, {QStringLiteral("--settings-dir"), withLanguage}},
        baselineJob(QStringLiteral("LanguageMenu")),
        baselineJob(QStringLiteral("GameMenu/en")),
    };
    const QStringList programs{kGame, kBaseline};
    if (wanted("start")) {
        progress(QStringLiteral("cold starts"));
        figures.cold = measureColdStarts(starts, 2 * runs, {setting.offscreen(), -1, programs});
        if (!figures.cold) return 1;
    }
    if (wanted("pinned")) {
        const int core = quietCore();
        progress(QStringLiteral("cold starts on processor %1 alone").arg(core));
        figures.pinned = measureColdStarts(starts, 2 * runs, {setting.offscreen(), core, programs});
        if (!figures.pinned) return 1;
    }
    if (wanted("window")) {
        progress(QStringLiteral("cold starts in a real window"));
        figures.windowCold =
            measureColdStarts(starts, 2 * runs, {setting.realWindow(), -1, programs});
        if (!figures.windowCold) return 1;
    }

    if (wanted("screens")) {
        progress(QStringLiteral("screen changes, taps and record writes"));
        figures.game = measureGame(runs);
        figures.bare = measureBaseline(*texts, runs);
        if (!figures.game || !figures.bare) return 1;
        figures.recordWrite = measureRecordWrite(runs);
    }

    const QString idleFolder = work.filePath(QStringLiteral("idle"));
    storeLanguage(idleFolder, QStringLiteral("en"), kQuizLength);
    const Job idleGame{self,
                       {QStringLiteral("--child-idle"), QString::number(kIdleSeconds),
                        QStringLiteral("--settings-dir"), idleFolder}};
    const QStringList idleBare{QStringLiteral("--idle"), QString::number(kIdleSeconds)};
    if (wanted("idle")) {
        progress(QStringLiteral("idle quizzes, %1 s each").arg(kIdleSeconds));
        figures.idle = measureIdle(idleGame, baselineJob(QStringLiteral("Game/en"), idleBare), runs,
                                   setting.offscreen());
        if (!figures.idle) return 1;
    }
    if (wanted("window")) {
        progress(QStringLiteral("idle quizzes in a real window, %1 s each").arg(kIdleSeconds));
        figures.windowIdle = measureIdle(idleGame, baselineJob(QStringLiteral("Game/en"), idleBare),
                                         runs, setting.realWindow());
        if (!figures.windowIdle) return 1;
        progress(QStringLiteral("the first second after the first frame, in a real window"));
        const QString firstSecondFolder = work.filePath(QStringLiteral("first-second"));
        QDir().mkpath(firstSecondFolder);
        figures.firstSecond = measureFirstSecond(
            Job{self,
                {QStringLiteral("--child-first-second"), QStringLiteral("--settings-dir"),
                 firstSecondFolder}},
            baselineJob(QStringLiteral("LanguageMenu"), {QStringLiteral("--first-second")}),
            2 * runs, setting.realWindow());
        if (!figures.firstSecond) return 1;
    }

    if (wanted("sound")) {
        progress(QStringLiteral("the sound output's sleep and the first tap after it"));
        const QString soundFolder = work.filePath(QStringLiteral("sound"));
        storeLanguage(soundFolder, QStringLiteral("en"), 25);
        figures.sound = measureSoundSleep(
            Job{self,
                {QStringLiteral("--child-sound"), QStringLiteral("--settings-dir"), soundFolder}},
            setting.offscreen());
        if (!figures.sound) return 1;
    }

    if (wanted("memory")) {
        progress(QStringLiteral("sessions through every screen in %1")
                     .arg(kLanguages.join(QStringLiteral(", "))));
        QList<Job> sessionJobs;
        for (int run = 0; run < runs; ++run) {
            sessionJobs.push_back(
                Job{self, {QStringLiteral("--child-session"), kLanguages.join(QLatin1Char(','))}});
            sessionJobs.push_back(baselineJob(
                QStringLiteral("LanguageMenu"),
                {QStringLiteral("--visit"), sessionVisits(kLanguages).join(QLatin1Char(','))}));
        }
        const QStringList outputs =
            runAll(sessionJobs, std::max(2, QThread::idealThreadCount() / 2), setting.offscreen());
        for (qsizetype i = 0; i < outputs.size(); ++i) {
            const double kb = reported(outputs[i], QStringLiteral("peak-rss-kb"));
            if (kb <= 0) return 1;
            (i % 2 ? figures.peakBase : figures.peak).add(kb / 1024.0);
        }
    }

    printTable(heading(runs), rowsOf(figures));
    return 0;
}

bool isChild(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child-", 8) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // The figures taken in this process run offscreen with the software renderer; a copy
    // started for a figure runs where its parent put it.
    if (!isChild(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtimeDir =
            QDir::tempPath() + QStringLiteral("/element-quiz-bench-%1").arg(getuid());
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Runs of each figure (at least 10)."),
                                        QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption idleOption(QStringLiteral("child-idle"), QStringLiteral("Internal."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption sessionOption(
        QStringLiteral("child-session"), QStringLiteral("Internal."), QStringLiteral("languages"));
    const QCommandLineOption firstSecondOption(QStringLiteral("child-first-second"),
                                               QStringLiteral("Internal."));
    const QCommandLineOption soundOption(QStringLiteral("child-sound"),
                                         QStringLiteral("Internal."));
    const QCommandLineOption settingsOption(QStringLiteral("settings-dir"),
                                            QStringLiteral("Internal."), QStringLiteral("folder"));
    const QCommandLineOption figuresOption(
        QStringLiteral("figures"),
        QStringLiteral("Only these figures: start, pinned, window, screens, idle, sound, memory "
                       "(default: all)."),
        QStringLiteral("list"));
    const QCommandLineOption keepOption(
        QStringLiteral("keep"),
        QStringLiteral("Keep the folder of texts and settings the figures were taken with."));
    parser.addOptions({runsOption, figuresOption, keepOption, idleOption, sessionOption,
                       firstSecondOption, soundOption, settingsOption});
    parser.process(app);

    const QStringList problems = LoadedContent().problems();
    if (!problems.isEmpty()) {
        progress(problems.join(QLatin1Char('\n')));
        return 2;
    }
    if (parser.isSet(idleOption))
        return childIdle(parser.value(settingsOption), parser.value(idleOption).toInt());
    if (parser.isSet(soundOption)) return childSoundSleep(parser.value(settingsOption));
    if (parser.isSet(firstSecondOption)) return childFirstSecond(parser.value(settingsOption));
    if (parser.isSet(sessionOption))
        return childSession(parser.value(sessionOption).split(QLatin1Char(',')));
    const QStringList figures = parser.isSet(figuresOption)
                                    ? parser.value(figuresOption).split(QLatin1Char(','))
                                    : QStringList();
    return runBenchmark(std::max(10, parser.value(runsOption).toInt()), figures,
                        parser.isSet(keepOption));
}
