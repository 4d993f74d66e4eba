/*
 * Walks the chunks from byte 12 on and decides at the first data chunk, so a good fmt chunk must
 * come before it.
 */
#include "sound/wav_check.h"

#include "common/little_endian.h"

#include <cstdint>

namespace korvane {

bool isPlayableWav(const QByteArray& b) {
    if (b.size() < 12 || std::memcmp(b.constData(), "RIFF", 4) != 0 || std::memcmp(b.constData() + 8, "WAVE", 4) != 0)
        return false;
    bool formatOk = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = readU32(b, at + 4);
        const qsizetype body = at + 8;
        // Summed in 64 bits, so that a size near 4 GiB cannot wrap round and pass.
        if (static_cast<std::uint64_t>(body) + size > static_cast<std::uint64_t>(b.size())) return false;
        if (std::memcmp(b.constData() + at, "fmt ", 4) == 0) {
            if (size < 16) return false;
            const auto format = readU16(b, body), channels = readU16(b, body + 2), bits = readU16(b, body + 14);
            const auto rate = readU32(b, body + 4);
            formatOk = format == 1 && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
                       rate >= 4000 && rate <= 192000;
        } else if (std::memcmp(b.constData() + at, "data", 4) == 0) {
            return formatOk && size > 0;
        }
        // Chunks start at even offsets: a 5-byte body at 44 puts the next header at 50.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace korvane
