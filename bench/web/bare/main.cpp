// Shows the language screen's texts with plain Qt Quick and prints when its first frame is
// on the screen, as the game does with ELEMENT_QUIZ_REPORT_FIRST_FRAME.
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QFile table(QStringLiteral(":/fonts/faces.tsv"));
    QStringList families;
    if (table.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() != 3 || fields[0] != "face") continue;
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") +
                                              QString::fromUtf8(fields[1]));
            if (!families.contains(QString::fromUtf8(fields[2])))
                families << QString::fromUtf8(fields[2]);
        }
    }
    QFont font(families.value(0));
    font.setFamilies(families);
    QGuiApplication::setFont(font);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/BarePage/Bare.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::printf("first-frame bare 0\n");
            std::fflush(stdout);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    window->showFullScreen();
    return QGuiApplication::exec();
}
