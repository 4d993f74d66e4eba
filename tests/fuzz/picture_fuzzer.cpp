// libFuzzer target for the picture loader: whatever the bytes, decodeBmp either gives an
// image of exactly the size the header declares or refuses them with a PictureError.
// Anything else (another exception, a crash, a read past the bytes, a huge allocation)
// is a fault the fuzzer reports.
#include "common/picture.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::int64_t field(const std::uint8_t* data, std::size_t at, std::size_t bytes, bool isSigned) {
    std::uint32_t v = 0;
    std::memcpy(&v, data + at, bytes);
    if (isSigned && bytes == 4) return static_cast<std::int32_t>(v);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage image;
    try {
        image = korvane::decodeBmp(bytes, "fuzz.bmp");
    } catch (const korvane::PictureError& error) {
        if (error.file() != "fuzz.bmp" || error.reason().empty()) std::abort();
        return 0;
    }
    // Accepted: the header must be there and promise exactly what came out.
    if (size < 26 || image.isNull()) std::abort();
    const bool core = field(data, 14, 4, false) == 12;
    const std::int64_t width = core ? field(data, 18, 2, false) : field(data, 18, 4, true);
    const std::int64_t height = core ? field(data, 20, 2, false) : field(data, 22, 4, true);
    if (image.width() != width || image.height() != (height < 0 ? -height : height)) std::abort();
    return 0;
}
