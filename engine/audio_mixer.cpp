#include "audio_mixer.h"

#include "sound_output.h"

#include <algorithm>
#include <cstring>

namespace engine {

AudioMixer::AudioMixer(QObject* parent) : QIODevice(parent) {
    // Unbuffered: a buffered device would mix 16 KiB (186 ms) ahead at each read, and a
    // tap would be heard only at the next such block.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    sleep_.setSingleShot(true);
    connect(&sleep_, &QTimer::timeout, this, &AudioMixer::sleepIfQuiet);
}

AudioMixer::~AudioMixer() { delete output_; }

void AudioMixer::openOutput(const QStringList& libraries) {
    libraries_ = libraries;
    opened_ = true;
    if (!output_) output_ = openSoundOutput(this, PcmClip::kSampleRate, libraries);
    if (output_ && sleep_.interval() > 0) sleep_.start();
}

void AudioMixer::setSleepAfter(int ms) {
    sleep_.setInterval(ms);
    if (ms <= 0) sleep_.stop();
}

void AudioMixer::sleepIfQuiet() {
    if (!output_) return;
    const bool playing =
        std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; });
    if (playing) {
        sleep_.start();
        return;
    }
    delete output_;
    output_ = nullptr;
    // Nothing pulls the stream now: a voice removed meanwhile goes at once.
    streaming_ = false;
    waking_ = false;
    for (Voice& v : voices_)
        if (v.removed) v = Voice{};
}

int AudioMixer::addVoice(std::shared_ptr<const PcmClip> clip) {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].clip) {
            voices_[i] = Voice{std::move(clip)};
            return static_cast<int>(i);
        }
    }
    voices_.push_back(Voice{std::move(clip)});
    return static_cast<int>(voices_.size() - 1);
}

void AudioMixer::removeVoice(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= voices_.size()) return;
    Voice& v = voices_[voice];
    // A voice that woke the output is pulled as soon as the fresh stream starts.
    if (v.playing && (streaming_ || waking_))
        v.removed = true;
    else
        v = Voice{};
}

void AudioMixer::play(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= voices_.size()) return;
    Voice& v = voices_[voice];
    if (!v.clip || v.removed) return;
    v.position = 0;
    v.playing = true;
    if (asleep()) {
        output_ = openSoundOutput(this, PcmClip::kSampleRate, libraries_);
        waking_ = output_ != nullptr;
    }
    if (output_ && sleep_.interval() > 0) sleep_.start();
}

void AudioMixer::mix(std::int16_t* out, std::size_t count) {
    streaming_ = true;
    waking_ = false;
    pulled_ += count;
    std::vector<int> sum(count, 0);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        const auto& samples = v.clip->samples;
        const std::size_t n = std::min(count, samples.size() - v.position);
        for (std::size_t i = 0; i < n; ++i)
            sum[i] += samples[v.position + i];
        v.position += n;
        if (v.position >= samples.size()) {
            v.playing = false;
            if (v.removed) v = Voice{};
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

qint64 AudioMixer::readData(char* data, qint64 maxSize) {
    const std::size_t count = static_cast<std::size_t>(maxSize / 2);
    mix(reinterpret_cast<std::int16_t*>(data), count);
    return static_cast<qint64>(count * 2);
}

} // namespace engine
