#include "pcm_clip.h"

#include <QtEndian>
#include <cstring>

namespace engine {

namespace {

std::uint32_t u32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }
std::uint16_t u16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }

std::optional<PcmClip> fail(QString* error, const char* message) {
    if (error) *error = QString::fromLatin1(message);
    return std::nullopt;
}

} // namespace

std::optional<PcmClip> decodeWave(const QByteArray& bytes, QString* error) {
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return fail(error, "not a RIFF WAVE file");
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const char* chunk = data + at;
        const std::uint32_t length = u32(chunk + 4);
        const qsizetype body = at + 8;
        if (length > static_cast<std::uint64_t>(size - body))
            return fail(error, "chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) return fail(error, "format chunk too short");
            const char* f = data + body;
            if (u16(f) != 1 || u16(f + 2) != 1 || u32(f + 4) != PcmClip::kSampleRate ||
                u16(f + 14) != 16)
                return fail(error, "not 16-bit mono PCM at 44100 Hz");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return fail(error, "sample data before the format chunk");
            if (length < 2) return fail(error, "no samples");
            PcmClip clip;
            clip.samples.resize(length / 2);
            for (std::size_t i = 0; i < clip.samples.size(); ++i)
                clip.samples[i] = static_cast<std::int16_t>(u16(data + body + 2 * i));
            return clip;
        }
        at = body + length + (length & 1);
    }
    return fail(error, "no sample data");
}

} // namespace engine
