#include "pulse_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kSink = QStringLiteral("quiz_speaker");

struct Program {
    const char* name;
    const char* package;
};
// pactl asks the daemon whether it is up; parec records.
const Program kPrograms[] = {
    {"pulseaudio", "pulseaudio"}, {"pactl", "pulseaudio-utils"}, {"parec", "pulseaudio-utils"}};

QString program(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

// The end of a log file: where a program says why it stopped.
QString tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QString text = QString::fromLocal8Bit(file.readAll()).trimmed();
    return text.size() > 1500 ? text.right(1500) : text;
}

} // namespace

PulseServer::PulseServer() { dir_.setAutoRemove(true); }

PulseServer::~PulseServer() {
    QString ignored;
    stopRecording(&ignored);
    stopDaemon();
}

QString PulseServer::missingPackage() {
    for (const Program& p : kPrograms)
        if (program(p.name).isEmpty()) return QString::fromLatin1(p.package);
    return QString();
}

QString PulseServer::monitor() { return kSink + QStringLiteral(".monitor"); }

QString PulseServer::address() const {
    return QStringLiteral("unix:") + dir_.filePath(QStringLiteral("native"));
}

bool PulseServer::start(QString* error) {
    if (!dir_.isValid()) {
        *error = QStringLiteral("no temporary folder: ") + dir_.errorString();
        return false;
    }
    // A sink shaped like a common sound card, so the server converts the game's stream as
    // it would on a player's machine. Without rewinds: a stream that starts while the sink
    // plays is mixed in by rewinding the sink, which a sound card's buffer allows, but what
    // the sink has already passed to its monitor stays as it was, so the recording would lack
    // the first milliseconds of every fresh stream's first sound (up to the recorder's
    // latency) that a player hears. Without them the fresh stream joins at the sink's next
    // block, whole; a stream that the game fails to fill in time still loses what came late.
    const QString script =
        QStringLiteral("load-module module-null-sink sink_name=%1 rate=48000 channels=2 "
                       "norewinds=1 sink_properties=device.description=Quiz-speaker\n"
                       "load-module module-native-protocol-unix auth-anonymous=1 socket=%2\n"
                       "set-default-sink %1\n")
            .arg(kSink, dir_.filePath(QStringLiteral("native")));
    const QString scriptFile = dir_.filePath(QStringLiteral("server.pa"));
    const QString clientFile = dir_.filePath(QStringLiteral("client.conf"));
    // Clients of this server never start a daemon of their own.
    const QString client = QStringLiteral("autospawn = no\ndefault-server = %1\n").arg(address());
    if (!writeFile(scriptFile, script) || !writeFile(clientFile, client)) {
        *error = QStringLiteral("cannot write the server's configuration in ") + folder();
        return false;
    }
    for (const char* sub : {"home", "runtime", "state"})
        QDir(folder()).mkpath(QLatin1String(sub));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = dir_.filePath(QStringLiteral("home"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientFile);
    // No session bus and no display: the daemon must not announce itself to a user's desktop.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("no-bus")));
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER", "PULSE_SINK",
                             "PULSE_SOURCE", "PULSE_COOKIE"})
        env.remove(QString::fromLatin1(name));

    daemon_ = std::make_unique<QProcess>();
    // The daemon never leaves by itself; should the test be killed, it goes too.
    daemon_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_->setProcessEnvironment(env);
    // Its log goes to a file: a pipe nobody reads would stall the daemon once full.
    daemon_->setProcessChannelMode(QProcess::MergedChannels);
    daemon_->setStandardOutputFile(dir_.filePath(QStringLiteral("daemon.log")));
    // -n: no default script, only ours. --system=false and no pid file, as CI runs as root.
    daemon_->start(program("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--disallow-exit"), QStringLiteral("--realtime=no"),
                    QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                    QStringLiteral("-n"), QStringLiteral("-F"), scriptFile});
    if (!daemon_->waitForStarted(5000)) {
        *error = QStringLiteral("pulseaudio did not start: ") + daemon_->errorString();
        return false;
    }
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // Waiting on the process, not sleeping, lets QProcess see it end.
        if (daemon_->state() != QProcess::Running || daemon_->waitForFinished(50)) {
            *error = QStringLiteral("pulseaudio exited with %1:\n%2")
                         .arg(daemon_->exitCode())
                         .arg(tail(dir_.filePath(QStringLiteral("daemon.log"))));
            return false;
        }
        if (QFileInfo::exists(dir_.filePath(QStringLiteral("native"))) && answers()) return true;
    }
    *error = QStringLiteral("pulseaudio did not answer within 15 s:\n") +
             tail(dir_.filePath(QStringLiteral("daemon.log")));
    stopDaemon();
    return false;
}

bool PulseServer::answers() const {
    QProcess pactl;
    pactl.start(program("pactl"), {QStringLiteral("--server=") + address(), QStringLiteral("list"),
                                   QStringLiteral("short"), QStringLiteral("sinks")});
    if (!pactl.waitForFinished(3000)) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return false;
    }
    return pactl.exitCode() == 0 && pactl.readAllStandardOutput().contains(kSink.toUtf8());
}

void PulseServer::useInThisProcess() const {
    qputenv("PULSE_SERVER", address().toUtf8());
    qputenv("PULSE_CLIENTCONFIG", dir_.filePath(QStringLiteral("client.conf")).toUtf8());
    qunsetenv("PULSE_SINK");
}

bool PulseServer::startRecording(const QString& file, QString* error) {
    recorder_ = std::make_unique<QProcess>();
    recorder_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    recorder_->setStandardOutputFile(file, QIODevice::Truncate);
    recorder_->setStandardErrorFile(dir_.filePath(QStringLiteral("parec.log")));
    recording_ = file;
    recorder_->start(program("parec"),
                     {QStringLiteral("--server=") + address(),
                      QStringLiteral("--device=") + monitor(), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(kRecordRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=20")});
    if (!recorder_->waitForStarted(5000)) {
        *error = QStringLiteral("parec did not start: ") + recorder_->errorString();
        return false;
    }
    // Samples flow once the monitor is connected: wait for the first tenth of a second.
    const QDeadlineTimer deadline(10000);
    while (QFileInfo(file).size() < kRecordRate / 5) {
        if (recorder_->state() != QProcess::Running || recorder_->waitForFinished(20) ||
            deadline.hasExpired()) {
            *error = QStringLiteral("parec records nothing: ") +
                     tail(dir_.filePath(QStringLiteral("parec.log")));
            return false;
        }
    }
    return true;
}

bool PulseServer::stopRecording(QString* error) {
    if (!recorder_) return true;
    bool ok = true;
    if (recorder_->state() != QProcess::Running) {
        *error = QStringLiteral("parec stopped by itself: ") +
                 tail(dir_.filePath(QStringLiteral("parec.log")));
        ok = false;
    }
    recorder_->terminate();
    if (!recorder_->waitForFinished(5000)) {
        recorder_->kill();
        recorder_->waitForFinished(2000);
    }
    recorder_.reset();
    return ok;
}

void PulseServer::stopDaemon() {
    if (!daemon_) return;
    if (daemon_->state() != QProcess::NotRunning) {
        daemon_->terminate();
        if (!daemon_->waitForFinished(5000)) {
            daemon_->kill();
            daemon_->waitForFinished(2000);
        }
    }
    daemon_.reset();
}
