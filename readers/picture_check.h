#pragma once

#include <QByteArrayView>
#include <QString>

namespace content {

// Whether bytes begin as a PNG file does.
bool looksLikePng(QByteArrayView bytes);

// Walks a PNG file's chunks without decoding its pixels: the signature, a header chunk first,
// image data, an end chunk last and nothing after it, and every chunk's checksum. A cut file
// or a damaged byte shows here at a small part of the cost of a decode. Empty when sound,
// else what is wrong.
QString pngStructureProblem(QByteArrayView bytes);

} // namespace content
