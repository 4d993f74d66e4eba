#pragma once
#include "sound/voice_mixer.h"

#include <QByteArray>

#include <memory>

namespace korvane {

// A WAV file's sound as the game's own stream plays it: 16-bit, two channels, at `rate`
// frames a second. Null for a file that cannot be read.
std::shared_ptr<const VoiceMixer::Samples> decodeWav(const QByteArray& wav, int rate);

}  // namespace korvane
