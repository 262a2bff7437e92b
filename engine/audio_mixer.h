#pragma once

#include "readers/pcm_clip.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <memory>

namespace engine {

class MixingStream;
class SoundDevice;

// The game's sound: its voices mixed into one output stream (mixing_stream.h), played by the
// default output device (sound_device.h). Each voice plays one clip; playing a voice again
// restarts it from the first sample instead of layering a second copy.
//
// Where the platform has threads, the output and its pulls of the stream run on a thread of
// their own: a game thread busy building a screen or answering a tap can neither starve the
// device nor hold a sound back. The game's calls only hand the stream what to play.
class AudioMixer final : public QObject {
    Q_OBJECT
public:
    // ownThread: whether the output gets a thread of its own (buildHasThreads()).
    explicit AudioMixer(bool ownThread, QObject* parent = nullptr);
    ~AudioMixer() override;

    // Opens the default output device (see sound_output.h for the libraries); without one
    // the mixer stays silent. On the output's thread: hasOutput() says when it is open.
    void openOutput(const QStringList& libraries);
    // The output is open, or opening again for a sound.
    bool hasOutput() const;
    // How many samples the output has pulled so far. An output fills its buffer at once
    // and then pulls only as it plays, so a count past that buffer means sound is flowing.
    std::uint64_t samplesPulled() const;

    // Once nothing has played for this long the output is closed, and the next play opens
    // it again (sound_device.h). Zero (the default) keeps the output open.
    void setSleepAfter(int ms);
    // The output was opened and is closed now, for want of sounds.
    bool asleep() const;

    int addVoice(std::shared_ptr<const PcmClip> clip);
    // A voice removed while it plays is heard to its end (mixing_stream.h).
    void removeVoice(int voice);
    void play(int voice);

    // Mixes the next samples; public so tests can pull the stream without a device.
    void mix(std::int16_t* out, std::size_t count);

private:
    // Runs the call where the device lives, without waiting for it.
    template <typename Call> void onDevice(Call call);

    bool ownThread_;
    int sleepAfterMs_ = 0;
    // Deleted after the thread has ended, in this order: the device closes the output,
    // whose sink is a child of the stream.
    std::unique_ptr<MixingStream> stream_;
    std::unique_ptr<SoundDevice> device_;
    QThread thread_;
};

} // namespace engine
