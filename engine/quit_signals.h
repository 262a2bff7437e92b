#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace engine {

// SIGTERM, SIGINT and SIGHUP close the game as closing its window does (`quit`, by default the
// end of the event loop), so that what is pending is saved on the way out and a system
// shutting down loses no record.
// holdQuitSignals() must come first in main(), before any thread starts: every thread then
// leaves these signals to QuitOnSignals, which reads them on the game thread.
void holdQuitSignals();

class QuitOnSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignals(std::function<void()> quit = {}, QObject* parent = nullptr);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    void take();

    std::function<void()> quit_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace engine
