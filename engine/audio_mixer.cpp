#include "audio_mixer.h"

#include "mixing_stream.h"
#include "sound_device.h"

namespace engine {

AudioMixer::AudioMixer(bool ownThread, QObject* parent)
    : QObject(parent), ownThread_(ownThread), stream_(std::make_unique<MixingStream>()) {
    thread_.setObjectName(QStringLiteral("sound output"));
}

AudioMixer::~AudioMixer() {
    if (thread_.isRunning()) {
        // The output stops on its own thread, where its sink and timers live; then the
        // thread ends, before anything it used goes.
        SoundDevice* device = device_.get();
        QMetaObject::invokeMethod(
            device, [device] { device->close(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    device_.reset();
    stream_.reset();
}

template <typename Call> void AudioMixer::onDevice(Call call) {
    if (!device_) return;
    if (thread_.isRunning())
        QMetaObject::invokeMethod(device_.get(), std::move(call), Qt::QueuedConnection);
    else
        call();
}

void AudioMixer::openOutput(const QStringList& libraries) {
    if (device_) return;
    device_ = std::make_unique<SoundDevice>(*stream_, libraries);
    device_->setSleepAfter(std::chrono::milliseconds(sleepAfterMs_));
    if (ownThread_) {
        stream_->moveToThread(&thread_);
        device_->moveToThread(&thread_);
        thread_.start();
    }
    onDevice([device = device_.get()] { device->open(); });
}

bool AudioMixer::hasOutput() const {
    const MixingStream::Output output = stream_->output();
    return output == MixingStream::Output::Open || output == MixingStream::Output::Waking;
}

std::uint64_t AudioMixer::samplesPulled() const { return stream_->samplesPulled(); }

void AudioMixer::setSleepAfter(int ms) {
    sleepAfterMs_ = ms;
    onDevice(
        [device = device_.get(), ms] { device->setSleepAfter(std::chrono::milliseconds(ms)); });
}

bool AudioMixer::asleep() const { return stream_->output() == MixingStream::Output::Asleep; }

int AudioMixer::addVoice(std::shared_ptr<const PcmClip> clip) {
    return stream_->addVoice(std::move(clip));
}

void AudioMixer::removeVoice(int voice) { stream_->removeVoice(voice); }

void AudioMixer::play(int voice) {
    if (stream_->play(voice)) onDevice([device = device_.get()] { device->open(); });
}

void AudioMixer::mix(std::int16_t* out, std::size_t count) { stream_->mix(out, count); }

} // namespace engine
