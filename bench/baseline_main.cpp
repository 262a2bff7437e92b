// The benchmark's baseline: the least Qt Quick program that puts the same pixels on the
// window as one of the game's screens. Each screen is a static QML file of plain Rectangle
// and Text items and two pictures (the backdrop, the same small picture the game scales to
// the window, and one picture of everything the game paints itself), written at build
// time from the real screens (baseline_screens_main.cpp) and compiled into the program
// ahead, as the game's screens are: no file is read, no JavaScript runs, nothing is made
// from a model.
//
//   element-quiz-baseline --screen KEY [--size WxH]
//       [--idle SECONDS | --first-second | --visit KEY,KEY,... | --grab FILE]
//
// With ELEMENT_QUIZ_REPORT_FIRST_FRAME set it prints "first-frame KEY <steady ns>" at its
// first frame and quits, as the game does. --idle prints the CPU time of SECONDS with one
// text, the clock, changed once a second; --first-second the CPU time of the second after
// the first frame; --visit shows the screens in turn (on a game screen each question of its
// language, one frame each) and prints the peak resident memory; --grab saves the first
// frame as a picture, to set beside the game's (element-quiz-baseline-screens writes those).

#include "baseline_qml.h"
#include "baseline_questions.h"
#include "measure.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "element-quiz-baseline: %s\n", qPrintable(message));
    return 1;
}

// The screens' pictures, compiled in, read by Qt's PNG reader alone as the game reads its
// own (Qt Quick's reading would first ask every image plugin of the machine).
class Pictures final : public QQuickImageProvider {
public:
    Pictures() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        QFile file(QStringLiteral(":/Baseline/") + id + QStringLiteral(".png"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QImageReader reader(&file, QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        if (size) *size = picture.size();
        return picture;
    }
};

// The screen of that key, compiled in, under the window's content and sized to it.
std::unique_ptr<QQuickItem> makeScreen(QQmlEngine& engine, QQuickWindow& window,
                                       const QString& key) {
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/Baseline/") + bench::baselineQmlFile(key)));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        qWarning("baseline screen %s: %s", qPrintable(key), qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    return item;
}

void setText(QQuickItem* screen, const char* role, const QString& text) {
    for (QQuickItem* child : screen->childItems())
        if (child->objectName() == QLatin1String(role)) child->setProperty("text", text);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Noto Sans")));

    QCommandLineParser parser;
    const QCommandLineOption screenOption(QStringLiteral("screen"), QStringLiteral("First screen."),
                                          QStringLiteral("key"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size."),
                                        QStringLiteral("WxH"), QStringLiteral("1170x540"));
    const QCommandLineOption idleOption(QStringLiteral("idle"), QStringLiteral("Idle seconds."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption firstSecondOption(
        QStringLiteral("first-second"),
        QStringLiteral("CPU time of the second after the first frame."));
    const QCommandLineOption sessionOption(
        QStringLiteral("visit"), QStringLiteral("Screens to visit."), QStringLiteral("keys"));
    const QCommandLineOption grabOption(
        QStringLiteral("grab"), QStringLiteral("Save the first frame."), QStringLiteral("file"));
    parser.addOptions(
        {screenOption, sizeOption, idleOption, firstSecondOption, sessionOption, grabOption});
    parser.process(app);

    const QString first = parser.value(screenOption);
    if (!bench::baselineScreenKeys().contains(first))
        return fail(QStringLiteral("no screen ") + first);
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));

    QQmlEngine engine;
    engine.addImageProvider(QStringLiteral("baseline"), new Pictures);
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    std::unique_ptr<QQuickItem> screen = makeScreen(engine, window, first);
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

    if (parser.isSet(grabOption)) return window.grabWindow().save(parser.value(grabOption)) ? 0 : 1;

    if (parser.isSet(firstSecondOption)) {
        const double cpu0 = bench::cpuMs();
        bench::spin(1000);
        std::printf("first-second cpu-ms %.3f\n", bench::cpuMs() - cpu0);
        return 0;
    }

    if (parser.isSet(idleOption)) {
        // A running quiz's clock: one text changes once a second.
        bench::spin(1000);
        int seconds = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            setText(screen.get(), "clock", QStringLiteral("%1 s").arg(++seconds));
        });
        tick.start(1000);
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
            screen.reset();
            screen = makeScreen(engine, window, key);
            if (!screen || bench::waitForFrame(window, [] { return true; }) < 0)
                return fail(QStringLiteral("screen %1 not shown").arg(key));
            if (!key.startsWith(QLatin1String("Game/"))) continue;
            int answered = 0;
            for (const QString& question : bench::baselineQuestions(key.mid(5))) {
                setText(screen.get(), "question", question);
                setText(screen.get(), "correct", QString::number(++answered));
                if (bench::waitForFrame(window, [] { return true; }) < 0)
                    return fail(QStringLiteral("question not shown"));
            }
        }
        std::printf("peak-rss-kb %ld\n", bench::peakResidentKb());
        return 0;
    }
    return QGuiApplication::exec();
}
