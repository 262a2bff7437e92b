#include "game_start.h"

#include "engine/close_guard.h"
#include "engine/file_store.h"
#include "engine/platform_start.h"
#include "engine/quit_signals.h"
#include "engine/screen_manager.h"
#include "game_session.h"
#include "services/screens.h"
#include "services/settings_keys.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>

namespace {

void report(const QString& message) {
    std::fprintf(stderr, "element-quiz: %s\n", qPrintable(message));
}

std::optional<QSize> parseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2) return std::nullopt;
    bool okWidth = false;
    bool okHeight = false;
    const int width = parts[0].toInt(&okWidth);
    const int height = parts[1].toInt(&okHeight);
    if (!okWidth || !okHeight || width < 200 || height < 200 || width > 10000 || height > 10000)
        return std::nullopt;
    return QSize(width, height);
}

// What the game changed and could not save when it goes: said on stderr, with the reason, and
// in the exit status. A close by the window or a quit signal has waited already (CloseGuard);
// any other end of the loop waits here, a few seconds at most.
int closingStatus(engine::Runtime& runtime, int code) {
    engine::FileStore& store = runtime.store();
    if (!runtime.closeGuard().closing() && store.canSave()) store.flush(std::chrono::seconds(5));
    if (store.allSaved()) return code;
    report(QStringLiteral("progress not saved to %1: %2 (%3)")
               .arg(store.filePath().isEmpty() ? QStringLiteral("no settings folder")
                                               : store.filePath(),
                    store.unsavedKeys().join(QStringLiteral(", ")),
                    store.lastFailure().isEmpty() ? QStringLiteral("the save failed")
                                                  : store.lastFailure()));
    return code == 0 ? kNotSavedStatus : code;
}

int brokenContent(const QStringList& problems) {
    report(QStringLiteral("the game's content is broken:\n  ") +
           problems.join(QStringLiteral("\n  ")));
    return 2;
}

// With ELEMENT_QUIZ_REPORT_FIRST_FRAME set, the game prints the steady clock (in ns) and
// the screen in front when its first frame is shown, then quits: the start-up benchmark
// reads this line.
void reportFirstFrame(engine::Runtime& runtime) {
    QObject::connect(
        &runtime.window(), &QQuickWindow::frameSwapped, &runtime,
        [&runtime] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first-frame %s %lld\n", qPrintable(runtime.screens().currentName()),
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

// Every option of the game's command line, with its help.
struct OptionTable {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption screen{QStringLiteral("start-screen"),
                              QStringLiteral("First screen: LanguageMenu, GameMenu or Game."),
                              QStringLiteral("name"), screens::kLanguageMenu};
    QCommandLineOption questions{
        QStringLiteral("questions"),
        QStringLiteral("Store this quiz length (10, 25, 50, 75 or 100) before starting."),
        QStringLiteral("count")};
    QCommandLineOption settingsDir{
        QStringLiteral("settings-dir"),
        QStringLiteral("Folder of the stored settings (default: the user's application data "
                       "folder, or $ELEMENT_QUIZ_SETTINGS_DIR); absolute."),
        QStringLiteral("folder")};
    QCommandLineOption contentDir{
        QStringLiteral("content-dir"),
        QStringLiteral("Read question banks, pictures and sounds from this folder instead of the "
                       "built-in ones."),
        QStringLiteral("folder")};
    QCommandLineOption size{QStringLiteral("size"),
                            QStringLiteral("Window size, such as 1170x540."), QStringLiteral("WxH"),
                            QStringLiteral("1170x540")};
    QCommandLineOption mute{QStringLiteral("no-sound"),
                            QStringLiteral("Play without opening the sound output.")};
    QCommandLineOption check{
        QStringLiteral("check"),
        QStringLiteral(
            "Check the content and every screen, then quit (exit code 2 on a problem).")};
    QCommandLineOption seed{
        QStringLiteral("random-seed"),
        QStringLiteral(
            "Draw the same backdrops and questions on every run (for replaying a session)."),
        QStringLiteral("number")};

    OptionTable() {
        parser.setApplicationDescription(
            QStringLiteral("Element Quiz: find the elements on the periodic table.\n"
                           "On a machine without a display, set QT_QPA_PLATFORM=offscreen."));
        parser.addOptions({screen, questions, settingsDir, contentDir, size, mute, check, seed});
    }
};

} // namespace

std::optional<EarlyAnswer> answerBeforeWindow(const QStringList& arguments) {
    OptionTable table;
    // Options of the window system (-platform ...) are unknown here: a line with any of them
    // is read again once the application has taken them out.
    const bool parsed = table.parser.parse(arguments);
    if (table.parser.isSet(table.version))
        return EarlyAnswer{QStringLiteral("element-quiz %1\n").arg(ELEMENT_QUIZ_VERSION), 0};
    if (table.parser.isSet(table.help)) {
        // With no application object yet the parser does not know the program's name.
        return EarlyAnswer{table.parser.helpText().replace(QLatin1String("<executable_name>"),
                                                           QLatin1String("element-quiz")),
                           0};
    }
    // The window system's options are listed by the application itself.
    if (!parsed || table.parser.isSet(QStringLiteral("help-all"))) return std::nullopt;
    QString error;
    if (!parseStartOptions(arguments, &error)) return EarlyAnswer{error + QLatin1Char('\n'), 1};
    return std::nullopt;
}

std::optional<StartOptions> parseStartOptions(const QStringList& arguments, QString* error) {
    OptionTable table;
    QCommandLineParser& parser = table.parser;
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // Prints the help with the window system's options, and quits.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);

    StartOptions options;
    options.firstScreen = parser.value(table.screen);
    if (!screens::kAll.contains(options.firstScreen)) {
        *error = QStringLiteral("unknown screen \"%1\"; choose one of %2")
                     .arg(options.firstScreen, screens::kAll.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    if (parser.isSet(table.questions)) {
        bool ok = false;
        const int count = parser.value(table.questions).toInt(&ok);
        if (!ok || !settings::isQuizMode(count)) {
            *error = QStringLiteral("--questions takes 10, 25, 50, 75 or 100, not \"%1\"")
                         .arg(parser.value(table.questions));
            return std::nullopt;
        }
        options.questionCount = count;
    }
    const auto windowSize = parseSize(parser.value(table.size));
    if (!windowSize) {
        *error = QStringLiteral("--size takes WIDTHxHEIGHT, such as 1170x540, not \"%1\"")
                     .arg(parser.value(table.size));
        return std::nullopt;
    }
    options.windowSize = *windowSize;
    // A folder relative to wherever the game was started from, or an empty one, would
    // scatter settings files or fall back to another folder unasked.
    if (parser.isSet(table.settingsDir)) {
        options.settingsFolder = parser.value(table.settingsDir);
        if (!QDir::isAbsolutePath(options.settingsFolder)) {
            *error = QStringLiteral("--settings-dir takes an absolute folder, not \"%1\"")
                         .arg(options.settingsFolder);
            return std::nullopt;
        }
    } else if (const QString folder = qEnvironmentVariable(kSettingsFolderVariable);
               !folder.isEmpty() && !QDir::isAbsolutePath(folder)) {
        *error = QStringLiteral("%1 must name an absolute folder, not \"%2\"")
                     .arg(QLatin1String(kSettingsFolderVariable), folder);
        return std::nullopt;
    }
    options.contentFolder = parser.value(table.contentDir);
    options.sound = !parser.isSet(table.mute);
    options.checkOnly = parser.isSet(table.check);
    if (parser.isSet(table.seed)) {
        bool ok = false;
        const uint value = parser.value(table.seed).toUInt(&ok);
        if (!ok) {
            *error = QStringLiteral("--random-seed takes a whole number, not \"%1\"")
                         .arg(parser.value(table.seed));
            return std::nullopt;
        }
        options.randomSeed = value;
    }
    return options;
}

int runGame(const StartOptions& options) {
    GameSession::Options sessionOptions;
    sessionOptions.settingsFolder = options.settingsFolder;
    // A check reads the settings as the game would and changes nothing on the disk.
    sessionOptions.readOnlySettings = options.checkOnly;
    sessionOptions.contentFolder = options.contentFolder;
    sessionOptions.sound = options.sound && !options.checkOnly;
    sessionOptions.randomSeed = options.randomSeed;
    // A check of the content decodes every picture as well.
    sessionOptions.pictures = options.checkOnly ? ContentLoader::PictureCheck::Decode
                                                : ContentLoader::PictureCheck::Structure;
    GameSession session(sessionOptions);
    if (!session.problems().isEmpty()) return brokenContent(session.finishContent());
    engine::Runtime& runtime = session.runtime();
    // These signals close the game as its window's close button does: a save still owed is
    // waited for, and the game goes once it is on the disk or the player has been told.
    engine::CloseGuard& closing = runtime.closeGuard();
    const engine::QuitOnSignals quitOnSignals([&closing] { closing.requestClose(); });
    QObject::connect(&closing, &engine::CloseGuard::finished,
                     [](bool saved) { QCoreApplication::exit(saved ? 0 : kNotSavedStatus); });
    int fatal = 0;
    QObject::connect(&runtime, &engine::Runtime::fatalError, [&fatal](const QString& message) {
        report(message);
        fatal = 2;
        QCoreApplication::exit(2);
    });
    // Broken content found once the first frame is out ends the game as at its start.
    session.whenContentBroken([&fatal](const QStringList& problems) {
        fatal = brokenContent(problems);
        QCoreApplication::exit(fatal);
    });
    if (options.questionCount)
        runtime.store().setInt(settings::kQuestionCount, *options.questionCount);

    engine::sizeGameWindow(runtime.window(), options.windowSize);
    if (options.checkOnly) {
        if (!session.finishContent().isEmpty()) return brokenContent(session.problems());
        // Every screen is built and started once, as a player would meet it.
        for (const QString& name : screens::kAll) {
            if (!runtime.start(name)) return 2;
        }
        std::printf("content and screens are sound\n");
        return 0;
    }
    if (!session.start(options.firstScreen))
        return session.problems().isEmpty() ? 2 : brokenContent(session.problems());
    if (qEnvironmentVariableIsSet("ELEMENT_QUIZ_REPORT_FIRST_FRAME")) reportFirstFrame(runtime);
    engine::showGameWindow(runtime.window());
    const int code = QGuiApplication::exec();
    if (fatal) return fatal;
    return closingStatus(runtime, code);
}
