// The benchmark's baseline: a bare Qt Quick program that opens a window like the game's and
// shows the texts of one of the game's screens in plain Text items, and nothing else.
//
//   element-quiz-baseline --texts FILE --screen KEY [--size WxH]
//       [--idle SECONDS [--frame-callback] | --visit KEY,KEY,...]
//
// With ELEMENT_QUIZ_REPORT_FIRST_FRAME set it prints "first-frame KEY <steady ns>" at its
// first frame and quits, as the game does. --idle prints the CPU time of SECONDS with a
// clock text ticking every second (and with --frame-callback an empty step on every frame,
// as a game's frame clock runs); --visit shows the screens in turn (on a game screen
// each question of its language, one frame each) and prints the peak resident memory.

#include "measure.h"
#include "text_screen.h"

#include <QAbstractAnimation>
#include <QCommandLineParser>
#include <QFont>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

namespace {

// A step that runs on every frame with the animation clock and does nothing.
class EmptyFrameStep final : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

int fail(const QString& message) {
    std::fprintf(stderr, "element-quiz-baseline: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));

    QCommandLineParser parser;
    const QCommandLineOption textsOption(QStringLiteral("texts"), QStringLiteral("Texts file."),
                                         QStringLiteral("file"));
    const QCommandLineOption screenOption(QStringLiteral("screen"), QStringLiteral("First screen."),
                                          QStringLiteral("key"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."),
                                        QStringLiteral("WxH"), QStringLiteral("1170x540"));
    const QCommandLineOption idleOption(QStringLiteral("idle"), QStringLiteral("Idle seconds."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption sessionOption(
        QStringLiteral("visit"), QStringLiteral("Screens to visit."), QStringLiteral("keys"));
    const QCommandLineOption frameOption(QStringLiteral("frame-callback"),
                                         QStringLiteral("An empty step on every frame."));
    parser.addOptions(
        {textsOption, screenOption, sizeOption, idleOption, frameOption, sessionOption});
    parser.process(app);

    QFile file(parser.value(textsOption));
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read the texts file"));
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject screensJson = all.value(QStringLiteral("screens")).toObject();
    const QJsonObject questions = all.value(QStringLiteral("questions")).toObject();
    const QString first = parser.value(screenOption);
    if (!screensJson.contains(first)) return fail(QStringLiteral("no screen ") + first);
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));

    QQmlEngine engine;
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    bench::TextScreens screens(engine);
    QQuickItem* screen = screens.create(screensJson.value(first).toArray(), window.contentItem());
    if (!screen) return 1;

    if (qEnvironmentVariableIsSet("ELEMENT_QUIZ_REPORT_FIRST_FRAME")) {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &app,
            [&first] {
                std::printf("first-frame %s %lld\n", qPrintable(first),
                            static_cast<long long>(bench::steadyNs()));
                std::fflush(stdout);
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            },
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
        window.show();
        return QGuiApplication::exec();
    }

    window.show();
    if (bench::waitForFrame(window, [] { return true; }) < 0)
        return fail(QStringLiteral("no first frame"));

    if (parser.isSet(idleOption)) {
        // A running quiz's clock: its text changes once a second.
        bench::spin(1000);
        int seconds = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            bench::TextScreens::setText(screen, QStringLiteral("clock"),
                                        QStringLiteral("%1 s").arg(++seconds));
        });
        tick.start(1000);
        EmptyFrameStep frameStep;
        if (parser.isSet(frameOption)) frameStep.start();
        int frames = 0;
        QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        const double cpu0 = bench::cpuMs();
        const qint64 wall0 = bench::steadyNs();
        bench::spin(int(parser.value(idleOption).toDouble() * 1000));
        std::printf("idle cpu-ms %.3f wall-ms %.3f frames %d\n", bench::cpuMs() - cpu0,
                    bench::msBetween(wall0, bench::steadyNs()), frames);
        return 0;
    }

    if (parser.isSet(sessionOption)) {
        for (const QString& key : parser.value(sessionOption).split(QLatin1Char(','))) {
            delete screen;
            screen = screens.create(screensJson.value(key).toArray(), window.contentItem());
            if (!screen || bench::waitForFrame(window, [] { return true; }) < 0)
                return fail(QStringLiteral("screen %1 not shown").arg(key));
            if (!key.startsWith(QLatin1String("Game/"))) continue;
            int answered = 0;
            for (const QJsonValue& question : questions.value(key.mid(5)).toArray()) {
                bench::TextScreens::setText(screen, QStringLiteral("question"),
                                            question.toString());
                bench::TextScreens::setText(screen, QStringLiteral("correct"),
                                            QString::number(++answered));
                if (bench::waitForFrame(window, [] { return true; }) < 0)
                    return fail(QStringLiteral("question not shown"));
            }
        }
        std::printf("peak-rss-kb %ld\n", bench::peakResidentKb());
        return 0;
    }
    return QGuiApplication::exec();
}
