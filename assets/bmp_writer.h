#pragma once
#include <QByteArray>
#include <QImage>

namespace korvane::assets {

// The plainest BMP every reader accepts: 24 bits a pixel, uncompressed, rows stored
// bottom-up, each padded to four bytes. Alpha, if any, is dropped.
QByteArray encodeBmp(const QImage& image);

// A picture of at most 16 colours (4 bits a pixel) or 256 (8 bits), run-length encoded as
// painting programs write it: repeated pixels as runs, the rest stored as they are, each
// row closed by an end-of-line code and the picture by an end-of-picture code. `indexed` is
// an Indexed8 image whose colour table fits the depth; throws std::invalid_argument otherwise.
QByteArray encodeRunLengthBmp(const QImage& indexed, int bitsPerPixel);

}  // namespace korvane::assets
