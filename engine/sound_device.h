#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QStringList>
#include <chrono>

namespace engine {

class MixingStream;

// The device under the mixing stream: opens the sound output on it, closes the output once
// nothing has played for a while, so that the sound server and its device go idle and the
// stream stops waking the program every few milliseconds, and opens it again when a play
// wakes it; a fresh stream starts with the sound itself, no silence queued ahead. Every call
// is made on the thread it lives on, the output's own, which then also pulls the stream.
class SoundDevice final : public QObject {
    Q_OBJECT
public:
    SoundDevice(MixingStream& stream, const QStringList& libraries);
    ~SoundDevice() override;

    // Opens the output, the first time or again after a sleep; nothing when it is open.
    void open();
    void close();
    // Zero keeps the output open.
    void setSleepAfter(std::chrono::milliseconds after);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void awaitQuiet(std::chrono::milliseconds wait);

    MixingStream& stream_;
    QStringList libraries_;
    QObject* output_ = nullptr;
    std::chrono::milliseconds sleepAfter_{0};
    QBasicTimer sleep_;
};

} // namespace engine
