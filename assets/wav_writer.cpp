/*
 * Writes a fixed 44-byte header followed by the samples as 16-bit integers.
 */
#include "assets/wav_writer.h"

#include "common/little_endian.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvane::assets {

QByteArray encodeWav(const std::vector<float>& samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    QByteArray out;
    out.reserve(static_cast<int>(44 + dataBytes));
    out.append("RIFF", 4);
    // Counts everything after this field, so the first 8 of the 44 header bytes are left out: 100
    // samples give 200 data bytes and 236 here.
    appendU32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendU32(out, 16);
    appendU16(out, 1);  // PCM
    appendU16(out, kChannels);
    appendU32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: 22050 samples of 2 bytes make 44100.
    appendU32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
    appendU16(out, kBlockAlign);
    appendU16(out, kBits);
    out.append("data", 4);
    appendU32(out, dataBytes);
    for (float s : samples) {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 maps -1 to -32767 and keeps +1 within range.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        appendU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

}  // namespace korvane::assets
