#include "game_session.h"
#include "game_start.h"

#include "engine/platform_start.h"
#include "engine/quit_signals.h"

#include <QFont>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(ElementQuizPlugin)

int main(int argc, char* argv[]) {
    // Before any thread starts, so that every one leaves these signals to the game thread.
    engine::holdQuitSignals();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = answerBeforeWindow(arguments)) {
        std::fputs(qPrintable(answer->text), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    // Without a display Qt would abort in the application object: say what to do instead.
    // The content check shows nothing, so it runs offscreen then.
    if (const auto problem =
            engine::windowSystemProblem(arguments, QProcessEnvironment::systemEnvironment())) {
        if (arguments.contains(QLatin1String("--check"))) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            std::fprintf(stderr, "%s: %s\n", qPrintable(kProgramName), qPrintable(*problem));
            return 1;
        }
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(kProgramName);
    QGuiApplication::setApplicationDisplayName(kDisplayName);
    QGuiApplication::setApplicationVersion(QStringLiteral(ELEMENT_QUIZ_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ELEMENT_QUIZ_APP_ID));
    // Noto covers every script of the 40 languages; fontconfig falls back within the family.
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));
    engine::preparePlatform();

    QString message;
    const auto options = parseStartOptions(QGuiApplication::arguments(), &message);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    return runGame(*options);
}
