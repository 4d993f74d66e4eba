/*
 * WAV bytes in memory become samples at the caller's rate: SDL parses the file into its own
 * buffer, a roomier copy is converted in place, and the result is copied into a shared vector.
 */
#include "sound/pcm_decode.h"

#include <SDL.h>

#include <cstring>

namespace korvane {

std::shared_ptr<const VoiceMixer::Samples> decodeWav(const QByteArray& wav, int rate) {
    SDL_AudioSpec fileFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size())), 1, &fileFormat, &data, &length))
        return nullptr;
    // SDL's converter, as SDL_mixer's own loading uses: its stream resampler drops the last
    // few milliseconds of a sound.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_S16SYS, VoiceMixer::kChannels, rate) < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    // Conversion can outgrow its input: 100 bytes of mono 8-bit sound end as 400 of stereo 16-bit
    // at the same rate.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    // Preset because SDL_ConvertAudio, which sets it, is skipped when no conversion is needed.
    convert.len_cvt = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) return nullptr;
    auto samples = std::make_shared<VoiceMixer::Samples>(static_cast<std::size_t>(convert.len_cvt) / sizeof(std::int16_t));
    std::memcpy(samples->data(), bytes.data(), samples->size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace korvane
