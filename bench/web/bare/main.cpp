// The browser build's yardstick: the least Qt Quick program that shows the language
// screen's captions as the game draws them, in the same fonts and page. The screen is static
// QML of plain Text items read off the game's own language screen at the page's size
// (element-quiz-baseline-screens --language-screen, run by bench/web/run) and compiled in
// ahead. With ELEMENT_QUIZ_REPORT_FIRST_FRAME set it prints when its first frame is on the
// screen, as the game does.
#include "engine/platform_start.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

namespace {

void reportFirstFrame(QQuickWindow& window) {
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::printf("first-frame bare 0\n");
            std::fflush(stdout);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    engine::preparePlatform();

    QQmlEngine engine;
    QQuickWindow window;
    window.setColor(Qt::black);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/BarePage/LanguageMenu.qml")));
    std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.create()));
    if (!screen) {
        qWarning("%s", qPrintable(component.errorString()));
        return 1;
    }
    screen->setParentItem(window.contentItem());
    QObject::connect(&window, &QWindow::widthChanged, screen.get(),
                     [&] { screen->setSize(window.size()); });
    QObject::connect(&window, &QWindow::heightChanged, screen.get(),
                     [&] { screen->setSize(window.size()); });
    if (qEnvironmentVariableIsSet("ELEMENT_QUIZ_REPORT_FIRST_FRAME")) reportFirstFrame(window);
    engine::showGameWindow(window);
    screen->setSize(window.size());
    return QGuiApplication::exec();
}
