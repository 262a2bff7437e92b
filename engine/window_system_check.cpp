#include "platform_start.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr auto kOffscreenHint = "or set QT_QPA_PLATFORM=offscreen to run without a window";

// Whether a server listens on this local socket; an abstract name starts with '@'.
bool socketAnswers(const QByteArray& name) {
    sockaddr_un address{};
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    if (name.startsWith('@')) address.sun_path[0] = '\0';
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    const bool answered = ::connect(socket, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(socket);
    return answered;
}

// DISPLAY is [host]:number[.screen]; a local one (no host, or "unix") is a socket of the X
// server, which this machine can ask. A display elsewhere is left to Qt.
std::optional<QString> xProblem(const QProcessEnvironment& environment) {
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    if (display.isEmpty()) {
        return QStringLiteral("X11 needs DISPLAY, which is not set: start from a desktop "
                              "session, set DISPLAY to a running X server, %1")
            .arg(QLatin1String(kOffscreenHint));
    }
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const QString host = display.left(colon);
    if (colon < 0 || !(host.isEmpty() || host == QLatin1String("unix"))) return std::nullopt;
    const QString number = display.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLocal8Bit();
    if (socketAnswers('@' + path) || socketAnswers(path)) return std::nullopt;
    return QStringLiteral("no X server answers on DISPLAY=%1: start one there, point DISPLAY "
                          "at one that runs, %2")
        .arg(display, QLatin1String(kOffscreenHint));
}

// A Wayland compositor listens on WAYLAND_DISPLAY (wayland-0 when unset), a socket in
// XDG_RUNTIME_DIR unless the name is a path.
std::optional<QString> waylandProblem(const QProcessEnvironment& environment) {
    QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (name.isEmpty()) name = QStringLiteral("wayland-0");
    const QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString path =
        QDir::isAbsolutePath(name) || folder.isEmpty() ? name : QDir(folder).filePath(name);
    if (socketAnswers(QFile::encodeName(path))) return std::nullopt;
    return QStringLiteral("no Wayland compositor answers on %1 (WAYLAND_DISPLAY and "
                          "XDG_RUNTIME_DIR name it): start from a Wayland session, %2")
        .arg(path, QLatin1String(kOffscreenHint));
}

// The window systems Qt will try, in its order: -platform, else QT_QPA_PLATFORM, else
// Wayland in a Wayland session and X11 where DISPLAY is set (X11 when neither).
QStringList platformsToTry(const QStringList& arguments, const QProcessEnvironment& environment) {
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            return arguments[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    const QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty()) return chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList platforms;
    if (environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland"))
        platforms << QStringLiteral("wayland");
    platforms << QStringLiteral("xcb");
    return platforms;
}

} // namespace

std::optional<QString> windowSystemProblem(const QStringList& arguments,
                                           const QProcessEnvironment& environment) {
    QStringList problems;
    for (const QString& platform : platformsToTry(arguments, environment)) {
        const QString plugin = platform.section(QLatin1Char(':'), 0, 0);
        std::optional<QString> problem;
        if (plugin == QLatin1String("xcb"))
            problem = xProblem(environment);
        else if (plugin.startsWith(QLatin1String("wayland")))
            problem = waylandProblem(environment);
        // Any other window system (offscreen, a framebuffer, VNC) opens without a display.
        if (!problem) return std::nullopt;
        problems << *problem;
    }
    if (problems.isEmpty()) return std::nullopt;
    return QStringLiteral("cannot open a window: ") + problems.join(QStringLiteral("; "));
}

} // namespace engine
