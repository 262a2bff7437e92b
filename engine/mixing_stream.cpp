#include "mixing_stream.h"

#include <algorithm>

namespace engine {

MixingStream::MixingStream(QObject* parent) : QIODevice(parent) {
    // Unbuffered: a buffered device would mix 16 KiB (186 ms) ahead at each read, and a
    // tap would be heard only at the next such block.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

int MixingStream::addVoice(std::shared_ptr<const PcmClip> clip) {
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].clip) {
            voices_[i] = Voice{std::move(clip)};
            return static_cast<int>(i);
        }
    }
    voices_.push_back(Voice{std::move(clip)});
    return static_cast<int>(voices_.size() - 1);
}

void MixingStream::removeVoice(int voice) {
    const std::lock_guard lock(mutex_);
    if (voice < 0 || static_cast<std::size_t>(voice) >= voices_.size()) return;
    Voice& v = voices_[voice];
    // Kept while anything pulls the stream or is about to: an open output, one opening for
    // this very sound (whose first pull may come after the screen went), or a test by hand.
    if (v.playing && (streaming_ || output_ == Output::Open || output_ == Output::Waking))
        v.removed = true;
    else
        v = Voice{};
}

bool MixingStream::play(int voice) {
    const std::lock_guard lock(mutex_);
    if (voice < 0 || static_cast<std::size_t>(voice) >= voices_.size()) return false;
    Voice& v = voices_[voice];
    if (!v.clip || v.removed) return false;
    v.position = 0;
    v.playing = true;
    lastPlay_ = Clock::now();
    if (output_ != Output::Asleep) return false;
    output_ = Output::Waking;
    return true;
}

void MixingStream::outputOpened() {
    const std::lock_guard lock(mutex_);
    output_ = Output::Open;
}

void MixingStream::outputMissing() {
    const std::lock_guard lock(mutex_);
    output_ = Output::Asleep;
    // What could not be played is not played later, when an output opens.
    for (Voice& v : voices_) {
        v.playing = false;
        if (v.removed) v = Voice{};
    }
}

std::chrono::milliseconds MixingStream::sleepIfQuietFor(std::chrono::milliseconds quiet) {
    const std::lock_guard lock(mutex_);
    if (std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }))
        return quiet;
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastPlay_);
    if (since < quiet) return quiet - since;
    output_ = Output::Asleep;
    // Nothing pulls the stream now: a voice removed meanwhile goes at once.
    streaming_ = false;
    for (Voice& v : voices_)
        if (v.removed) v = Voice{};
    return std::chrono::milliseconds::zero();
}

void MixingStream::mix(std::int16_t* out, std::size_t count) {
    const std::lock_guard lock(mutex_);
    streaming_ = true;
    pulled_ += count;
    sum_.assign(count, 0);
    for (Voice& v : voices_) {
        if (!v.playing) continue;
        const auto& samples = v.clip->samples;
        const std::size_t n = std::min(count, samples.size() - v.position);
        for (std::size_t i = 0; i < n; ++i)
            sum_[i] += samples[v.position + i];
        v.position += n;
        if (v.position >= samples.size()) {
            v.playing = false;
            if (v.removed) v = Voice{};
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], -32768, 32767));
}

qint64 MixingStream::readData(char* data, qint64 maxSize) {
    const std::size_t count = static_cast<std::size_t>(maxSize / 2);
    mix(reinterpret_cast<std::int16_t*>(data), count);
    return static_cast<qint64>(count * 2);
}

} // namespace engine
