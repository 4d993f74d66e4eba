/*
 * Walks the RIFF chunks from byte 12 and gives its verdict at the first data chunk, which must
 * have content and follow an acceptable fmt chunk.
 */
#include "shell/wav_check.h"

#include <cstdint>
#include <cstring>

namespace korvane {

namespace {
// Copied with memcpy because the offset may be unaligned; the caller checks the bounds.
std::uint32_t u32(const QByteArray& b, qsizetype at) {
    std::uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}
std::uint16_t u16(const QByteArray& b, qsizetype at) {
    std::uint16_t v;
    std::memcpy(&v, b.constData() + at, 2);
    return v;
}
}  // namespace

bool isPlayableWav(const QByteArray& b) {
    if (b.size() < 12 || std::memcmp(b.constData(), "RIFF", 4) != 0 || std::memcmp(b.constData() + 8, "WAVE", 4) != 0)
        return false;
    bool formatOk = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = u32(b, at + 4);
        const qsizetype body = at + 8;
        // Added in 64 bits, so a huge size cannot wrap round and pass.
        if (static_cast<std::uint64_t>(body) + size > static_cast<std::uint64_t>(b.size())) return false;
        if (std::memcmp(b.constData() + at, "fmt ", 4) == 0) {
            // The last field read, bits, ends at byte 16.
            if (size < 16) return false;
            const auto format = u16(b, body), channels = u16(b, body + 2), bits = u16(b, body + 14);
            const auto rate = u32(b, body + 4);
            formatOk = format == 1 && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
                       rate >= 4000 && rate <= 192000;
        } else if (std::memcmp(b.constData() + at, "data", 4) == 0) {
            return formatOk && size > 0;
        }
        // Odd chunks are padded to even: size 5 at 12 has its body at 20 and the next chunk at 26.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace korvane
