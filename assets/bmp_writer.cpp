/*
 * Encodes pictures as BMP data in memory, either as plain 24-bit rows or as run-length coded
 * palette indices. Both encoders share headers(), which must know the number of pixel bytes
 * because the file size and the picture size are stored ahead of the pixels. The plain encoder
 * works that number out from the row width; the run-length encoder cannot foresee it, so it codes
 * the rows first and puts the headers in front afterwards.
 */
#include "assets/bmp_writer.h"

#include "common/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace korvane::assets {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch
constexpr std::uint32_t kUncompressed = 0, kRunLength8 = 1, kRunLength4 = 2;

// The file and info headers and the colour table; the pixels follow.
QByteArray headers(const QImage& image, std::uint16_t bitsPerPixel, std::uint32_t compression,
                   const QList<QRgb>& colours, std::uint32_t pixelBytes) {
    const auto coloursUsed = static_cast<std::uint32_t>(colours.size());
    // The colour table takes four bytes an entry, so 16 colours put the pixels at 14 + 40 + 64 =
    // 118.
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + coloursUsed * 4;
    QByteArray out;
    out.reserve(static_cast<int>(offset + pixelBytes));
    out.append("BM", 2);
    appendU32(out, offset + pixelBytes);
    appendU32(out, 0);  // reserved
    appendU32(out, offset);

    appendU32(out, kInfoHeaderSize);
    appendU32(out, static_cast<std::uint32_t>(image.width()));
    appendU32(out, static_cast<std::uint32_t>(image.height()));  // positive: bottom-up
    appendU16(out, 1);                                            // planes
    appendU16(out, bitsPerPixel);
    appendU32(out, compression);
    appendU32(out, pixelBytes);
    appendU32(out, kPixelsPerMetre);
    appendU32(out, kPixelsPerMetre);
    appendU32(out, coloursUsed);
    appendU32(out, 0);  // every colour is important
    // Written low byte first, a QRgb comes out as blue, green, red; the mask zeroes its alpha,
    // since the fourth byte is reserved.
    for (QRgb c : colours) appendU32(out, c & 0xffffffu);
    return out;
}

// Pixels of one row from `at` that repeat the first, at most 255.
int repeats(const uchar* row, int width, int at) {
    // A run's count is stored in one byte, hence the limit of 255.
    int n = 1;
    while (at + n < width && n < 255 && row[at + n] == row[at]) ++n;
    return n;
}

// One row as runs: three or more equal pixels as a repeated run, other stretches of three or
// more as pixels stored as they are, padded to whole 16-bit words; what is left as short runs.
void encodeRow(QByteArray& out, const uchar* row, int width, int bitsPerPixel) {
    // At 4 bits a run's byte holds two pixels, which the reader takes in turn, so index 5 is
    // doubled to 0x55.
    const auto repeated = [&](int count, uchar index) {
        out.append(static_cast<char>(count));
        out.append(static_cast<char>(bitsPerPixel == 4 ? (index << 4) | index : index));
    };
    // For example, the 8-bit row 7 7 7 1 2 3 5 5 becomes 03 07, then 00 05 01 02 03 05 05 and a 00
    // of padding: the closing pair is too short to break the stored stretch.
    for (int at = 0; at < width;) {
        if (const int n = repeats(row, width, at); n >= 3) {
            repeated(n, row[at]);
            at += n;
            continue;
        }
        int end = at;
        while (end < width && end - at < 255 && repeats(row, width, end) < 3) ++end;
        // A zero byte followed by 0, 1 or 2 is an escape code (end of line, end of picture, move),
        // so a stretch of one or two pixels cannot be stored as it is.
        if (end - at < 3) {
            for (; at < end;) {
                const int n = repeats(row, width, at);
                repeated(std::min(n, end - at), row[at]);
                at += std::min(n, end - at);
            }
            continue;
        }
        out.append('\0');
        out.append(static_cast<char>(end - at));
        const qsizetype start = out.size();
        // At 4 bits the first pixel of a pair goes in the high half; an odd last pixel leaves the
        // low half zero.
        for (int x = at; x < end; x += bitsPerPixel == 4 ? 2 : 1)
            out.append(static_cast<char>(bitsPerPixel == 4 ? (row[x] << 4) | (x + 1 < end ? row[x + 1] : 0) : row[x]));
        if ((out.size() - start) % 2) out.append('\0');
        at = end;
    }
}

}  // namespace

QByteArray encodeBmp(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    // Rounds up to a multiple of four: 5 pixels take 15 bytes, stored as 16.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray out = headers(image, 24, kUncompressed, {}, rowBytes * static_cast<std::uint32_t>(image.height()));
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad) out.append('\0');
    }
    return out;
}

QByteArray encodeRunLengthBmp(const QImage& indexed, int bitsPerPixel) {
    if (indexed.format() != QImage::Format_Indexed8 || (bitsPerPixel != 4 && bitsPerPixel != 8) ||
        indexed.colorCount() > (1 << bitsPerPixel))
        throw std::invalid_argument("run-length BMPs hold an indexed picture of at most 16 or 256 colours");
    QByteArray pixels;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        encodeRow(pixels, indexed.constScanLine(y), indexed.width(), bitsPerPixel);
        // The length is given because a C string would end at its first zero byte.
        pixels.append("\0\0", 2);  // end of line
    }
    pixels.append("\0\1", 2);  // end of picture
    QByteArray out = headers(indexed, static_cast<std::uint16_t>(bitsPerPixel),
                             bitsPerPixel == 4 ? kRunLength4 : kRunLength8, indexed.colorTable(),
                             static_cast<std::uint32_t>(pixels.size()));
    return out + pixels;
}

}  // namespace korvane::assets
