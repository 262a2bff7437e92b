#pragma once

#include "readers/pcm_clip.h"

#include <QIODevice>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// The one stream the sound output pulls: the game's voices mixed. Each voice plays one clip;
// playing a voice again restarts it from the first sample instead of layering a second copy.
//
// The output pulls it on a thread of its own while the game adds, removes and plays voices
// on its own thread, so every public call may come from either. The voices are guarded by a
// mutex held only for the few steps of each call (a mix of one output period is a few
// microseconds): neither thread ever waits while the other does its own work.
class MixingStream final : public QIODevice {
    Q_OBJECT
public:
    // What pulls the stream. Asleep: the output was closed for want of sounds (or could not
    // be opened); the next play must wake it. Waking: a play asked it to open again.
    enum class Output { Unopened, Open, Waking, Asleep };

    explicit MixingStream(QObject* parent = nullptr);

    int addVoice(std::shared_ptr<const PcmClip> clip);
    // A voice removed while it plays is heard to its end, then its place is free: a button
    // that plays a click and then changes the screen must not cut its own click. Without
    // an output that pulls the stream it would never end, and goes at once.
    void removeVoice(int voice);
    // True when this play found the output asleep: the caller wakes it (outputOpened()).
    [[nodiscard]] bool play(int voice);

    // Mixes the next samples; public so tests can pull the stream without a device.
    void mix(std::int16_t* out, std::size_t count);

    // The output's side. Opened (or opened again) and pulling; or none to be had, which
    // leaves it asleep until the next play tries again.
    void outputOpened();
    void outputMissing();
    // Once nothing has played for `quiet`, marks the output asleep and returns zero: the
    // caller closes it. Otherwise how much longer to wait before asking again.
    std::chrono::milliseconds sleepIfQuietFor(std::chrono::milliseconds quiet);

    Output output() const { return output_.load(); }
    std::uint64_t samplesPulled() const { return pulled_.load(); }

    // An endless stream that always has samples: Qt's output in a browser pulls only from a
    // sequential device that says it has bytes to read.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return kAlwaysAvailable + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr qint64 kAlwaysAvailable = 1 << 20;
    struct Voice {
        std::shared_ptr<const PcmClip> clip;
        std::size_t position = 0;
        bool playing = false;
        bool removed = false; // its source is gone; freed when it has played out
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<int> sum_;   // the mix of one pull, kept to spare an allocation each period
    bool streaming_ = false; // the open output has pulled the stream
    Clock::time_point lastPlay_;
    std::atomic<Output> output_{Output::Unopened};
    std::atomic<std::uint64_t> pulled_{0};
};

} // namespace engine
