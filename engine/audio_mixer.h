#pragma once

#include "readers/pcm_clip.h"

#include <QIODevice>
#include <memory>
#include <vector>

class QAudioSink;

namespace engine {

// Mixes the game's voices into one output stream. Each voice plays one clip; playing a
// voice again restarts it from the first sample instead of layering a second copy.
class AudioMixer final : public QIODevice {
    Q_OBJECT
public:
    explicit AudioMixer(QObject* parent = nullptr);
    ~AudioMixer() override;

    // Opens the default output device; without one the mixer stays silent.
    void openOutput();
    bool hasOutput() const { return sink_ != nullptr; }

    int addVoice(std::shared_ptr<const PcmClip> clip);
    // A voice removed while it plays is heard to its end, then its place is free: a button
    // that plays a click and then changes the screen must not cut its own click. Without
    // an output that pulls the stream it would never end, and goes at once.
    void removeVoice(int voice);
    void play(int voice);

    // Mixes the next samples; public so tests can pull the stream without a device.
    void mix(std::int16_t* out, std::size_t count);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Voice {
        std::shared_ptr<const PcmClip> clip;
        std::size_t position = 0;
        bool playing = false;
        bool removed = false; // its source is gone; freed when it has played out
    };
    std::vector<Voice> voices_;
    QAudioSink* sink_ = nullptr;
    bool streaming_ = false; // the stream has been pulled
};

} // namespace engine
