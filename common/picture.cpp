/*
 * Decodes a BMP into a QImage, but lets Qt see the bytes only after the header and pixel data have
 * passed every check here. loadPicture finds and reads the file and passes its bytes to decodeBmp,
 * which fills a BmpHeader, bounds its fields, picks the matching row of kPixelLayouts and runs
 * that row's check. After Qt has decoded, the row's finish step, if it has one, works on the
 * image. The order matters: the size arithmetic in the checks relies on width, height and depth
 * having been bounded first.
 */
#include "common/picture.h"

#include "common/bmp_runs.h"
#include "common/file_bytes.h"
#include "common/file_lookup.h"
#include "common/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace korvane {

namespace {

// Reinterprets the same 32 bits as two's complement, so 0xFFFFFFFF reads as -1; top-down heights
// arrive this way.
std::int32_t readS32(const QByteArray& b, int at) { return static_cast<std::int32_t>(readU32(b, at)); }

constexpr int kFileHeaderSize = 14;
constexpr std::int64_t kMaxFileBytes = 64 * 1024 * 1024;
constexpr std::uint32_t kBitFields = 3;

struct BmpHeader {
    std::uint32_t pixelOffset = 0, infoSize = 0;
    // Held in 64 bits so that rows() can negate even -2147483648, which has no positive
    // counterpart in 32 bits.
    std::int64_t width = 0, height = 0;  // a negative height: rows stored top-down
    std::uint32_t bitsPerPixel = 0, compression = 0, coloursUsed = 0;

    std::int64_t rows() const { return height < 0 ? -height : height; }
    std::int64_t colourTableEntries() const {
        if (bitsPerPixel > 8) return 0;
        // Zero stands for a full table: 256 entries at 8 bits, 16 at 4 bits.
        return coloursUsed != 0 ? coloursUsed : std::int64_t{1} << bitsPerPixel;
    }
    // Where the pixels may start at the earliest: after the headers, the bit masks that
    // follow a short header and the colour table.
    std::int64_t headersEnd() const {
        // Only the 40-byte header has its three 4-byte masks behind it; longer headers hold them
        // inside infoSize.
        const std::int64_t masks = compression == kBitFields && infoSize == 40 ? 12 : 0;
        // Table entries take 3 bytes after a 12-byte header and 4 otherwise. An 8-bit picture with
        // a 40-byte header and a full table gives 14 + 40 + 0 + 256 * 4 = 1078.
        return kFileHeaderSize + infoSize + masks + colourTableEntries() * (infoSize == 12 ? 3 : 4);
    }
};

using PixelCheck = std::string (*)(const QByteArray& bytes, const BmpHeader& header);
using PixelFinish = void (*)(QImage& image, const QByteArray& bytes, const BmpHeader& header);

// Every row has a size known in advance: the file must hold them all.
std::string checkRows(const QByteArray& bytes, const BmpHeader& h) {
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const std::int64_t rowBytes = (h.width * h.bitsPerPixel + 31) / 32 * 4;
    const std::int64_t needed = static_cast<std::int64_t>(h.pixelOffset) + rowBytes * h.rows();
    if (needed <= bytes.size()) return {};
    return "the pixel data is cut short (" + std::to_string(bytes.size()) + " of " + std::to_string(needed) + " bytes)";
}

RunLengthStream runLengthStream(const QByteArray& bytes, const BmpHeader& h) {
    // An offset beyond the end of the file is clamped to it, giving an empty stream instead of a
    // pointer outside the buffer.
    const std::int64_t start = std::min<std::int64_t>(h.pixelOffset, bytes.size());
    return {reinterpret_cast<const unsigned char*>(bytes.constData()) + start, bytes.size() - start, h.width, h.rows(),
            static_cast<int>(h.bitsPerPixel)};
}

// Runs of pixels: the stream is walked as the decoder will walk it.
std::string checkRuns(const QByteArray& bytes, const BmpHeader& h) {
    // The direction has to be settled here, because the stream carries only rows(), which has lost
    // the sign.
    if (h.height < 0) return "a compressed BMP must be stored bottom-up";
    return walkRunLengths(runLengthStream(bytes, h));
}

// Rebuilds the very stream that checkRuns accepted, so it must run only after that check has
// passed.
void clearSkipped(QImage& image, const QByteArray& bytes, const BmpHeader& h) {
    clearSkippedPixels(image, runLengthStream(bytes, h));
}

struct PixelLayout {
    std::uint32_t compression;
    std::uint32_t bitsPerPixel;  // 0 where any depth will do
    PixelCheck check;
    PixelFinish finish;  // on Qt's decoded 8-bit indexed picture; none where Qt leaves nothing to do
};
constexpr PixelLayout kPixelLayouts[] = {
    {0, 0, checkRows, nullptr},           // uncompressed
    {kBitFields, 0, checkRows, nullptr},  // uncompressed, colours in bit fields
    {1, 8, checkRuns, clearSkipped},      // run-length encoded, a byte a pixel
    {2, 4, checkRuns, clearSkipped},      // run-length encoded, half a byte a pixel
};

}  // namespace

QImage decodeBmp(const QByteArray& bytes, const std::string& name) {
    // Always throws; the QImage return type just lets each check be written as a return statement.
    const auto fail = [&](const std::string& reason) -> QImage { throw PictureError(name, reason); };
    if (bytes.isEmpty()) return fail("the file is empty");
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return fail("not a BMP file");
    // 18 bytes are the least that let infoSize, at offsets 14 to 17, be read.
    if (bytes.size() < kFileHeaderSize + 4) return fail("the BMP header is truncated");

    BmpHeader h;
    h.pixelOffset = readU32(bytes, 10);
    h.infoSize = readU32(bytes, 14);
    if (h.infoSize == 12) {  // OS/2 core header
        // The last field read from this header ends at byte 26, exactly the size demanded here.
        if (bytes.size() < kFileHeaderSize + 12) return fail("the BMP header is truncated");
        h.width = readU16(bytes, 18);
        h.height = readU16(bytes, 20);
        h.bitsPerPixel = readU16(bytes, 24);
    } else if (h.infoSize >= 40 && h.infoSize <= 124) {
        // The cast cannot overflow, as infoSize is at most 124, and the 54 bytes guaranteed at the
        // least cover coloursUsed at offsets 46 to 49.
        if (bytes.size() < kFileHeaderSize + static_cast<int>(h.infoSize)) return fail("the BMP header is truncated");
        h.width = readS32(bytes, 18);
        h.height = readS32(bytes, 22);
        h.bitsPerPixel = readU16(bytes, 28);
        h.compression = readU32(bytes, 30);
        h.coloursUsed = readU32(bytes, 46);
    } else {
        return fail("unknown BMP header size " + std::to_string(h.infoSize));
    }

    // A negative width is refused, while a negative height passes, since it only marks the row
    // order.
    if (h.width <= 0 || h.rows() == 0) return fail("the picture has no pixels");
    if (h.width > kMaxPictureSide || h.rows() > kMaxPictureSide)
        return fail("the picture is too large (" + std::to_string(h.width) + " x " + std::to_string(h.rows()) + ")");
    switch (h.bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return fail("unsupported colour depth " + std::to_string(h.bitsPerPixel));
    }
    const PixelLayout* layout = nullptr;
    // No two rows share a compression value, so at most one matches and the loop needs no break.
    for (const PixelLayout& l : kPixelLayouts)
        if (l.compression == h.compression) layout = &l;
    if (!layout) return fail("unsupported BMP compression " + std::to_string(h.compression));
    if (layout->bitsPerPixel != 0 && layout->bitsPerPixel != h.bitsPerPixel)
        return fail("BMP compression " + std::to_string(h.compression) + " needs " +
                    std::to_string(layout->bitsPerPixel) + " bits a pixel, not " + std::to_string(h.bitsPerPixel));
    if (h.colourTableEntries() > 256)
        return fail("the colour table is too large (" + std::to_string(h.colourTableEntries()) + " colours)");
    if (h.pixelOffset < h.headersEnd()) return fail("the pixel data starts inside the header");

    // Must come before Qt decodes: a fault in the pixel data is reported here by its reason.
    if (const std::string fault = layout->check(bytes, h); !fault.empty()) return fail(fault);

    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull()) return fail("the BMP cannot be decoded");
    // Compared with rows(), not height, because Qt's image has a positive height even for a
    // top-down file.
    if (image.width() != h.width || image.height() != h.rows()) return fail("the BMP decodes to the wrong size");
    if (layout->finish) {
        // The finish step works on one byte a pixel, so any other format is refused before it
        // touches the image.
        if (image.format() != QImage::Format_Indexed8) return fail("the BMP decodes to an unexpected format");
        layout->finish(image, bytes, h);
    }
    return image;
}

QImage loadPicture(std::string_view name) {
    const std::string wanted(name);
    const auto path = findInWorkingDir(name);
    if (!path) throw PictureError(wanted, "the file is missing");
    const FileBytes file = readFileBytes(*path, kMaxFileBytes);
    if (!file.ok()) throw PictureError(wanted, file.reason);
    // Decoded in place: the bytes outlive the decoding.
    const QByteArray bytes = QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    return decodeBmp(bytes, wanted);
}

}  // namespace korvane
