#pragma once
#include <QByteArray>

#include <vector>

namespace korvane::assets {

// A mono 16-bit PCM WAV with nothing but the RIFF header, the fmt chunk and the data
// chunk: the form every player, QSoundEffect included, reads without complaint.
// Samples are in [-1, 1]; anything beyond is clamped rather than wrapped.
QByteArray encodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace korvane::assets
