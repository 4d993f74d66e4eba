#pragma once
#include <QByteArray>

namespace korvane {

// True when the bytes are a RIFF/WAVE file of plain PCM that the sound player can play:
// 8- or 16-bit, one or two channels, a sane rate and a data chunk that the file holds.
// Anything else plays nothing rather than reaching the audio library, which would complain.
bool isPlayableWav(const QByteArray& bytes);

}  // namespace korvane
