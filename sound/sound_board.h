#pragma once
#include "common/sound_player.h"
#include "sound/audio_output.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace korvane {

// Plays the game's WAV effects by bare file name from the working directory, letter
// case aside. Each file is read and checked once; a play is a request to the sound
// thread and returns at once. A file that is missing or unplayable is silence, and so is
// a machine without a sound server: nothing is ever reported.
class SoundBoard final : public SoundPlayer {
public:
    explicit SoundBoard(AudioOutput::BeforeOpening beforeOpening = {}) : output_(std::move(beforeOpening)) {}

    void play(std::string_view fileName) override;
    // Reads the game's own sounds now, so the first play of each is instant. Nothing else
    // of the folder is read: a player's folder may hold any number of other WAV files.
    void preloadGameSounds();
    // Reads one file now, as a play would.
    void preload(std::string_view fileName) { soundFor(fileName); }
    // Keeps the device open, from a round's launch to its end: see AudioOutput::holdOpen.
    void holdOpen(bool open) { output_.holdOpen(open); }

    // How many different files have been found playable.
    int playableFiles() const { return playable_; }
    AudioOutput::Counts counts() const { return output_.counts(); }

private:
    int soundFor(std::string_view fileName);

    AudioOutput output_;
    // By case-folded name: the sound's number, or -1 for a name found unplayable.
    std::unordered_map<std::string, int> sounds_;
    int playable_ = 0;
};

}  // namespace korvane
