#include "common/picture.h"

#include "common/file_lookup.h"

#include <QFile>

#include <cstdint>
#include <cstring>
#include <filesystem>

namespace korvane {

PictureError::PictureError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

Picture Picture::blank(int width, int height, std::string name, QRgb fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return Picture{std::move(image), std::move(name)};
}

namespace {

std::uint32_t readU32(const QByteArray& b, int at) {
    std::uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;  // BMP fields are little-endian, as is every machine we build for
}
std::uint16_t readU16(const QByteArray& b, int at) {
    std::uint16_t v;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}
std::int32_t readS32(const QByteArray& b, int at) { return static_cast<std::int32_t>(readU32(b, at)); }

constexpr int kFileHeaderSize = 14;
constexpr std::int64_t kMaxFileBytes = 64 * 1024 * 1024;

}  // namespace

QImage decodeBmp(const QByteArray& bytes, const std::string& name) {
    const auto fail = [&](const std::string& reason) -> QImage { throw PictureError(name, reason); };
    if (bytes.isEmpty()) return fail("the file is empty");
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return fail("not a BMP file");
    if (bytes.size() < kFileHeaderSize + 4) return fail("the BMP header is truncated");

    const std::uint32_t pixelOffset = readU32(bytes, 10);
    const std::uint32_t infoSize = readU32(bytes, 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bitsPerPixel = 0, compression = 0;
    if (infoSize == 12) {  // OS/2 core header
        if (bytes.size() < kFileHeaderSize + 12) return fail("the BMP header is truncated");
        width = readU16(bytes, 18);
        height = readU16(bytes, 20);
        bitsPerPixel = readU16(bytes, 24);
    } else if (infoSize >= 40 && infoSize <= 124) {
        if (bytes.size() < kFileHeaderSize + static_cast<int>(infoSize)) return fail("the BMP header is truncated");
        width = readS32(bytes, 18);
        height = readS32(bytes, 22);
        bitsPerPixel = readU16(bytes, 28);
        compression = readU32(bytes, 30);
    } else {
        return fail("unknown BMP header size " + std::to_string(infoSize));
    }

    const std::int64_t rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0) return fail("the picture has no pixels");
    if (width > kMaxPictureSide || rows > kMaxPictureSide)
        return fail("the picture is too large (" + std::to_string(width) + " x " + std::to_string(rows) + ")");
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return fail("unsupported colour depth " + std::to_string(bitsPerPixel));
    }
    // Uncompressed or bit-field pixels only: every row then has a size known in advance.
    if (compression != 0 && compression != 3) return fail("unsupported BMP compression " + std::to_string(compression));

    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const std::int64_t needed = static_cast<std::int64_t>(pixelOffset) + rowBytes * rows;
    if (pixelOffset < kFileHeaderSize + infoSize || needed > bytes.size())
        return fail("the pixel data is cut short (" + std::to_string(bytes.size()) + " of " +
                    std::to_string(needed) + " bytes)");

    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull()) return fail("the BMP cannot be decoded");
    if (image.width() != width || image.height() != rows) return fail("the BMP decodes to the wrong size");
    return image;
}

Picture loadPicture(std::string_view name) {
    const std::string wanted(name);
    const auto path = findInWorkingDir(name);
    if (!path) throw PictureError(wanted, "the file is missing");
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) throw PictureError(wanted, "not a regular file");
    const auto size = std::filesystem::file_size(*path, error);
    if (error) throw PictureError(wanted, "the file cannot be read");
    if (size > static_cast<std::uintmax_t>(kMaxFileBytes)) throw PictureError(wanted, "the file is too large");

    QFile file(QString::fromStdString(path->string()));
    if (!file.open(QIODevice::ReadOnly)) throw PictureError(wanted, "the file cannot be read");
    const QByteArray bytes = file.readAll();
    return Picture{decodeBmp(bytes, wanted), wanted};
}

}  // namespace korvane
