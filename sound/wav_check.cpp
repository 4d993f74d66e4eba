/*
 * Walks the chunks after the 12-byte RIFF/WAVE header and decides at the first data chunk, so a
 * supported fmt chunk has to come before it.
 */
#include "sound/wav_check.h"

#include "common/little_endian.h"

#include <QByteArrayView>

#include <cstdint>

namespace korvane {

namespace {

// Whether the bytes at `at`, known to be there, spell the four-letter name of a RIFF chunk or form.
bool namedAt(QByteArrayView bytes, qsizetype at, QByteArrayView name) { return bytes.sliced(at, name.size()) == name; }

}  // namespace

bool isPlayableWav(const QByteArray& b) {
    if (b.size() < 12 || !namedAt(b, 0, "RIFF") || !namedAt(b, 8, "WAVE")) return false;
    bool formatOk = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = readU32(b, at + 4);
        const qsizetype body = at + 8;
        // Summed in 64 bits, so a size near 4 GiB cannot wrap round and pass as fitting.
        if (static_cast<std::uint64_t>(body) + size > static_cast<std::uint64_t>(b.size())) return false;
        if (namedAt(b, at, "fmt ")) {
            if (size < 16) return false;
            const auto format = readU16(b, body), channels = readU16(b, body + 2), bits = readU16(b, body + 14);
            const auto rate = readU32(b, body + 4);
            formatOk = format == 1 && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
                       rate >= 4000 && rate <= 192000;
        } else if (namedAt(b, at, "data")) {
            return formatOk && size > 0;
        }
        // Chunks start on even offsets: a 5-byte body is followed by one pad byte, so the next
        // header is 6 bytes on.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace korvane
