// The check before the application object: a start that Qt would abort for want of a display
// says which display is missing and how to run without one; every start that can open a
// window goes on. Stand-in servers listen where an X server and a Wayland compositor would.

#include "engine/platform_start.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening local socket (abstract when the name starts with '@'), closed at the end.
class StandInServer {
public:
    explicit StandInServer(const QByteArray& name) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        if (name.startsWith('@')) address.sun_path[0] = '\0';
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
        listening_ = socket_ >= 0 &&
                     ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     ::listen(socket_, 4) == 0;
    }
    ~StandInServer() {
        if (socket_ >= 0) ::close(socket_);
    }
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;
    bool listening() const { return listening_; }

private:
    int socket_ = -1;
    bool listening_ = false;
};

} // namespace

class WindowSystemCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsOrSaysWhy_data();
    void startsOrSaysWhy();

private:
    QTemporaryDir runtimeFolder_;
    // Display numbers with and without a stand-in X server on them.
    QString liveDisplay_;
    QString deadDisplay_;
    std::unique_ptr<StandInServer> xServer_;
    std::unique_ptr<StandInServer> compositor_;
};

void WindowSystemCheckTest::initTestCase() {
    QVERIFY(runtimeFolder_.isValid());
    // Free numbers: none of them has a server of the machine's own.
    for (int number = 5000 + getpid() % 1000; liveDisplay_.isEmpty(); number += 2) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        const QByteArray next = "/tmp/.X11-unix/X" + QByteArray::number(number + 1);
        if (QFile::exists(QString::fromLatin1(path)) || QFile::exists(QString::fromLatin1(next)))
            continue;
        auto server = std::make_unique<StandInServer>('@' + path);
        StandInServer probe('@' + next);
        if (!server->listening() || !probe.listening()) continue;
        xServer_ = std::move(server);
        liveDisplay_ = QStringLiteral(":%1").arg(number);
        deadDisplay_ = QStringLiteral(":%1").arg(number + 1);
    }
    compositor_ = std::make_unique<StandInServer>(
        QFile::encodeName(runtimeFolder_.filePath(QStringLiteral("wayland-7"))));
    QVERIFY(compositor_->listening());
}

void WindowSystemCheckTest::startsOrSaysWhy_data() {
    QTest::addColumn<QStringList>("arguments");
    // NAME=VALUE; @LIVE and @DEAD stand for the displays, @RUNTIME for the runtime folder.
    QTest::addColumn<QStringList>("environment");
    // What the message holds; empty: the window opens.
    QTest::addColumn<QStringList>("message");
    const QString offscreen = QStringLiteral("QT_QPA_PLATFORM=offscreen");
    QTest::newRow("no display at all")
        << QStringList{} << QStringList{} << QStringList{"DISPLAY, which is not set", offscreen};
    QTest::newRow("offscreen") << QStringList{} << QStringList{offscreen} << QStringList{};
    QTest::newRow("an X server on DISPLAY")
        << QStringList{} << QStringList{"DISPLAY=@LIVE.0"} << QStringList{};
    QTest::newRow("DISPLAY where no X server is")
        << QStringList{} << QStringList{"DISPLAY=@DEAD"}
        << QStringList{"no X server answers on DISPLAY=@DEAD", offscreen};
    QTest::newRow("an empty DISPLAY")
        << QStringList{} << QStringList{"DISPLAY="} << QStringList{"DISPLAY, which is not set"};
    QTest::newRow("a display on another machine is left to Qt")
        << QStringList{} << QStringList{"DISPLAY=elsewhere.example:0"} << QStringList{};
    QTest::newRow("-platform offscreen without a display")
        << QStringList{"-platform", "offscreen"} << QStringList{} << QStringList{};
    QTest::newRow("--platform xcb over QT_QPA_PLATFORM")
        << QStringList{"--platform", "xcb"} << QStringList{offscreen}
        << QStringList{"DISPLAY, which is not set"};
    QTest::newRow("a Wayland compositor")
        << QStringList{}
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-7",
                       "XDG_RUNTIME_DIR=@RUNTIME"}
        << QStringList{};
    QTest::newRow("no Wayland compositor")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=@RUNTIME"}
        << QStringList{"no Wayland compositor answers on @RUNTIME/wayland-0", offscreen};
    QTest::newRow("Wayland first, then X11")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=@LIVE"}
        << QStringList{};
    QTest::newRow("a Wayland session with neither")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=@RUNTIME"}
        << QStringList{"no Wayland compositor", "DISPLAY, which is not set"};
}

void WindowSystemCheckTest::startsOrSaysWhy() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, message);
    const auto fill = [this](QString text) {
        return text.replace(QLatin1String("@LIVE"), liveDisplay_)
            .replace(QLatin1String("@DEAD"), deadDisplay_)
            .replace(QLatin1String("@RUNTIME"), runtimeFolder_.path());
    };
    QProcessEnvironment variables;
    for (const QString& entry : environment)
        variables.insert(entry.section(QLatin1Char('='), 0, 0),
                         fill(entry.section(QLatin1Char('='), 1)));
    arguments.prepend(QStringLiteral("program"));
    const auto problem = engine::windowSystemProblem(arguments, variables);
    if (message.isEmpty()) {
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
        return;
    }
    QVERIFY(problem);
    for (const QString& text : message)
        QVERIFY2(problem->contains(fill(text)), qPrintable(*problem));
}

QTEST_GUILESS_MAIN(WindowSystemCheckTest)
#include "window_system_check_test.moc"
