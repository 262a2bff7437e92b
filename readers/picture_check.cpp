#include "picture_check.h"

#include <array>
#include <cstdint>

namespace content {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Eight tables, so that the checksum takes eight bytes a step: every backdrop is checked at
// each start, and a byte a step was most of that check.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;
constexpr CrcTables makeCrcTables() {
    CrcTables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t t = 1; t < tables.size(); ++t)
        for (std::size_t n = 0; n < 256; ++n)
            tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xff];
    return tables;
}
constexpr CrcTables kCrc = makeCrcTables();

// The CRC-32 that PNG chunks carry, over a chunk's type and data.
std::uint32_t crc32(QByteArrayView bytes) {
    std::uint32_t c = 0xffffffffu;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        const std::uint32_t low = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                       std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        c = kCrc[7][low & 0xff] ^ kCrc[6][(low >> 8) & 0xff] ^ kCrc[5][(low >> 16) & 0xff] ^
            kCrc[4][low >> 24] ^ kCrc[3][p[4]] ^ kCrc[2][p[5]] ^ kCrc[1][p[6]] ^ kCrc[0][p[7]];
    }
    for (; left > 0; --left, ++p)
        c = kCrc[0][(c ^ *p) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::uint32_t bigEndian32(QByteArrayView bytes, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

bool looksLikePng(QByteArrayView bytes) {
    if (bytes.size() < qsizetype(kSignature.size())) return false;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (static_cast<unsigned char>(bytes[qsizetype(i)]) != kSignature[i]) return false;
    return true;
}

QString pngStructureProblem(QByteArrayView bytes) {
    if (!looksLikePng(bytes)) return QStringLiteral("not a PNG file");
    qsizetype at = qsizetype(kSignature.size());
    bool first = true;
    bool imageData = false;
    while (true) {
        // Length, type, data, checksum.
        if (bytes.size() - at < 12)
            return QStringLiteral("cut short at byte %1, before its end chunk").arg(at);
        const std::uint32_t length = bigEndian32(bytes, at);
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        if (length > 0x7fffffffu || qsizetype(length) > bytes.size() - at - 12)
            return QStringLiteral("cut short in its %1 chunk at byte %2")
                .arg(QString::fromLatin1(type.toByteArray().toHex()), QString::number(at));
        if (bigEndian32(bytes, at + 8 + qsizetype(length)) !=
            crc32(bytes.sliced(at + 4, 4 + qsizetype(length))))
            return QStringLiteral("damaged: the checksum of the chunk at byte %1 is wrong").arg(at);
        if (first && type != QByteArrayView("IHDR"))
            return QStringLiteral("its first chunk is not the header");
        // The header: width, height (neither 0) and five one-byte fields.
        if (first &&
            (length != 13 || bigEndian32(bytes, at + 8) == 0 || bigEndian32(bytes, at + 12) == 0))
            return QStringLiteral("its header is damaged");
        first = false;
        if (type == QByteArrayView("IDAT")) imageData = true;
        at += 12 + qsizetype(length);
        if (type == QByteArrayView("IEND")) break;
    }
    if (!imageData) return QStringLiteral("holds no image data");
    if (at != bytes.size())
        return QStringLiteral("has %1 bytes after its end").arg(bytes.size() - at);
    return {};
}

} // namespace content
