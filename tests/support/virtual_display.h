#pragma once

// A virtual X display (Xvfb) of a test's own, and the real program's window on it, found and
// clicked with xdotool. Under a sanitizer on a busy two-core machine the program can take many
// seconds to show its window, so the waits are long and every failure says what was seen.

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

inline QString findTool(const char* name, const char* package) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qWarning("%s is missing: install the Debian package %s (./scripts/install-deps does)", name,
                 package);
    return path;
}

class VirtualDisplay {
public:
    // Starts the server and waits until it takes connections; on failure, says why in error.
    bool start(QString* error) {
        const QString xvfb = findTool("Xvfb", "xvfb");
        if (xvfb.isEmpty()) return fail(error, QStringLiteral("Xvfb is missing"));
        // Its complaints go to the test log.
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Should the program that started it be killed, the server goes too.
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // -noreset: by default the server resets each time its last client leaves (a look by
        // xdotool, the program closing between two launches), and a program that connects
        // during the reset is turned away.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!server_.waitForStarted(10000))
            return fail(error, QStringLiteral("Xvfb did not start: ") + server_.errorString());
        // Xvfb prints the number of the display it chose once it listens on it.
        if (!QTest::qWaitFor(
                [&] { return server_.canReadLine() || server_.state() != QProcess::Running; },
                60000) ||
            !server_.canReadLine())
            return fail(error, QStringLiteral("Xvfb named no display: ") + serverOutput());
        number_ = QString::fromLatin1(server_.readLine().trimmed());
        // A client must get through before the program is started on it.
        const bool answers = QTest::qWaitFor(
            [&] {
                return run({QStringLiteral("getdisplaygeometry")}).exitCode == 0 ||
                       server_.state() != QProcess::Running;
            },
            60000);
        if (!answers || server_.state() != QProcess::Running)
            return fail(
                error,
                QStringLiteral("display %1 takes no connections: %2").arg(name(), serverOutput()));
        return true;
    }
    ~VirtualDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(3000)) server_.kill();
        server_.waitForFinished();
    }

    QString name() const { return QLatin1Char(':') + number_; }
    // The server's local socket, named in the file system and in the abstract namespace.
    QStringList sockets() const {
        const QString path = QStringLiteral("/tmp/.X11-unix/X") + number_;
        return {path, QLatin1Char('@') + path};
    }

    struct Result {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };
    // Runs xdotool against this display.
    Result run(const QStringList& arguments) const {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), name());
        xdotool.setProcessEnvironment(environment);
        xdotool.start(findTool("xdotool", "xdotool"), arguments);
        if (!xdotool.waitForFinished(20000)) return {-1, {}, "xdotool did not finish"};
        return {xdotool.exitStatus() == QProcess::NormalExit ? xdotool.exitCode() : -1,
                xdotool.readAllStandardOutput(), xdotool.readAllStandardError()};
    }

    // Waits for the visible window titled title while program runs; the window's id, or
    // empty with the reason in error.
    QString waitForWindow(const QString& title, const QProcess& program, QString* error) const {
        Result search;
        const auto seen = [&] {
            search = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
            return !search.output.trimmed().isEmpty() || program.state() == QProcess::NotRunning;
        };
        // Polled a few times a second: each look starts a process.
        QElapsedTimer waited;
        waited.start();
        while (!seen() && waited.elapsed() < 120000)
            QTest::qWait(200);
        const QString window =
            QString::fromLatin1(search.output.trimmed().split('\n').value(0).trimmed());
        if (!window.isEmpty()) return window;
        if (program.state() == QProcess::NotRunning)
            *error = QStringLiteral("the program ended (exit code %1) before its window showed")
                         .arg(program.exitCode());
        else
            *error = QStringLiteral("no window \"%1\" on %2 after 120 s; xdotool said: %3")
                         .arg(title, name(), QString::fromLocal8Bit(search.errors));
        return {};
    }

private:
    bool fail(QString* error, const QString& why) {
        *error = why;
        return false;
    }
    QString serverOutput() {
        return server_.state() == QProcess::Running
                   ? QStringLiteral("Xvfb still runs (see its messages above)")
                   : QStringLiteral("Xvfb ended with exit code %1 (see its messages above)")
                         .arg(server_.exitCode());
    }

    QProcess server_;
    QString number_;
};
