#pragma once

#include <QObject>

class QSocketNotifier;

namespace engine {

// SIGTERM, SIGINT and SIGHUP close the game as closing its window does: the event loop ends,
// and what is pending is saved on the way out, so a system shutting down loses no record.
// holdQuitSignals() must come first in main(), before any thread starts: every thread then
// leaves these signals to QuitOnSignals, which reads them on the game thread.
void holdQuitSignals();

class QuitOnSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    void take();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace engine
