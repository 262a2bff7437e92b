#include "quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(Q_OS_LINUX)

namespace {

sigset_t quitSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void holdQuitSignals() {
    const sigset_t set = quitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

QuitOnSignals::QuitOnSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
    const sigset_t set = quitSignals();
    // A signal file reads the held signals as data: no handler, nothing shared with one.
    fd_ = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd_ < 0) {
        // Without it, the signals end the game at once as before rather than never.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignals::take);
}

QuitOnSignals::~QuitOnSignals() {
    if (fd_ >= 0) ::close(fd_);
}

void QuitOnSignals::take() {
    signalfd_siginfo info{};
    bool any = false;
    while (::read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        any = true;
    if (!any) return;
    if (quit_)
        quit_();
    else
        QCoreApplication::quit();
}

#else

void holdQuitSignals() {}
QuitOnSignals::QuitOnSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {}
QuitOnSignals::~QuitOnSignals() = default;
void QuitOnSignals::take() {}

#endif

} // namespace engine
