#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Mono 16-bit samples at the mixer's rate.
struct PcmClip {
    static constexpr int kSampleRate = 44100;
    std::vector<std::int16_t> samples;
};

// Reads a RIFF WAVE file of 16-bit PCM, mono, 44.1 kHz; any other form is an error.
std::optional<PcmClip> decodeWave(const QByteArray& bytes, QString* error);

} // namespace engine
