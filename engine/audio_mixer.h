#pragma once

#include "readers/pcm_clip.h"

#include <QIODevice>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

namespace engine {

// Mixes the game's voices into one output stream. Each voice plays one clip; playing a
// voice again restarts it from the first sample instead of layering a second copy.
class AudioMixer final : public QIODevice {
    Q_OBJECT
public:
    explicit AudioMixer(QObject* parent = nullptr);
    ~AudioMixer() override;

    // Opens the default output device (see sound_output.h for the libraries); without one
    // the mixer stays silent.
    void openOutput(const QStringList& libraries);
    bool hasOutput() const { return output_ != nullptr; }
    // How many samples the output has pulled so far. An output fills its buffer at once
    // and then pulls only as it plays, so a count past that buffer means sound is flowing.
    std::uint64_t samplesPulled() const { return pulled_; }

    // Once nothing has played for this long the output is closed, so that the sound server
    // and its device go idle and the stream stops waking the game every few milliseconds;
    // the next play opens it again, which a fresh stream starts with the sound itself, no
    // silence queued ahead. Zero (the default) keeps the output open.
    void setSleepAfter(int ms);
    // The output was opened and is closed now, for want of sounds.
    bool asleep() const { return opened_ && !output_; }

    int addVoice(std::shared_ptr<const PcmClip> clip);
    // A voice removed while it plays is heard to its end, then its place is free: a button
    // that plays a click and then changes the screen must not cut its own click. Without
    // an output that pulls the stream it would never end, and goes at once.
    void removeVoice(int voice);
    void play(int voice);

    // Mixes the next samples; public so tests can pull the stream without a device.
    void mix(std::int16_t* out, std::size_t count);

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
    static constexpr qint64 kAlwaysAvailable = 1 << 20;
    struct Voice {
        std::shared_ptr<const PcmClip> clip;
        std::size_t position = 0;
        bool playing = false;
        bool removed = false; // its source is gone; freed when it has played out
    };
    void sleepIfQuiet();

    std::vector<Voice> voices_;
    QObject* output_ = nullptr;
    bool streaming_ = false; // the stream has been pulled
    bool waking_ = false;    // a play opened the output again; its stream is not pulled yet
    bool opened_ = false;    // openOutput was called: the output may sleep and wake
    std::uint64_t pulled_ = 0;
    QStringList libraries_;
    QTimer sleep_;
};

} // namespace engine
