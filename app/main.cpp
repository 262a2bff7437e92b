#include "game_start.h"

#include <QFont>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(ElementQuizPlugin)

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("element-quiz"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Element Quiz"));
    // Noto covers every script of the 40 languages; fontconfig falls back within the family.
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));

    QString message;
    const auto options = parseStartOptions(QGuiApplication::arguments(), &message);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return message.startsWith(QLatin1String("Usage:")) ? 0 : 1;
    }
    return runGame(*options);
}
