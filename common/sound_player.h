#pragma once
#include <string_view>

namespace korvane {

// Plays a WAV effect by bare file name and returns at once; a file that cannot be played is
// silence. What a screen that makes a sound is handed, whoever plays it.
class SoundPlayer {
public:
    virtual void play(std::string_view fileName) = 0;

protected:
    ~SoundPlayer() = default;
};

}  // namespace korvane
