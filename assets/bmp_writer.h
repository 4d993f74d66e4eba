#pragma once
#include <QByteArray>
#include <QImage>

namespace korvane::assets {

// The plainest BMP every reader accepts: 24 bits a pixel, uncompressed, rows stored
// bottom-up, each padded to four bytes. Alpha, if any, is dropped.
QByteArray encodeBmp(const QImage& image);

}  // namespace korvane::assets
