#include "tests/broken_files/sound_faults.h"

#include "assets/wav_writer.h"

#include <cmath>

namespace korvane::testing {

namespace {

// A quarter second of a plain tone, as the game's own sounds are made.
QByteArray goodWav() {
    std::vector<float> samples(11025);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    return assets::encodeWav(samples, 44100);
}

// The good file under another format: the tag (1 PCM, 2 ADPCM, 3 float) and bits per sample.
QByteArray withFormat(QByteArray wav, quint16 tag, quint16 bits) {
    wav[20] = static_cast<char>(tag & 0xff);
    wav[21] = static_cast<char>(tag >> 8);
    wav[34] = static_cast<char>(bits & 0xff);
    wav[35] = static_cast<char>(bits >> 8);
    return wav;
}

QByteArray junk() {
    QByteArray bytes(4000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
    return bytes;
}

}  // namespace

const std::vector<SoundFile>& soundFiles() {
    static const std::vector<SoundFile> files = {
        {"good", true, goodWav(), true},
        {"missing", false, {}, false},
        {"empty", true, {}, false},
        {"junk bytes", true, junk(), false},
        {"32-bit float samples", true, withFormat(goodWav(), 3, 32), false},
        {"ADPCM samples", true, withFormat(goodWav(), 2, 4), false},
        {"24-bit samples", true, withFormat(goodWav(), 1, 24), false},
        {"data cut short", true, goodWav().left(2000), false},
        {"header only", true, goodWav().left(44), false},
    };
    return files;
}

}  // namespace korvane::testing
