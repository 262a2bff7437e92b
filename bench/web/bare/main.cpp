// Shows the language screen's texts with plain Qt Quick. With ELEMENT_QUIZ_REPORT_FIRST_FRAME
// set it prints when its first frame is on the screen and stops, as the game does.
#include "engine/platform_start.h"
#include "services/languages.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

namespace {

QStringList captionsInPlace() {
    QStringList captions(static_cast<qsizetype>(kLanguages.size()));
    for (const Language& language : kLanguages)
        captions[language.place] = QString::fromUtf8(language.ownName);
    return captions;
}

void reportFirstFrame(QQuickWindow& window) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::printf("first-frame bare 0\n");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    engine::preparePlatform();

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("names"), captionsInPlace()}});
    engine.load(QUrl(QStringLiteral("qrc:/BarePage/Bare.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    if (qEnvironmentVariableIsSet("ELEMENT_QUIZ_REPORT_FIRST_FRAME")) reportFirstFrame(*window);
    engine::showGameWindow(*window);
    return QGuiApplication::exec();
}
