#pragma once
#include <QByteArray>

#include <cstdint>
#include <memory>

namespace korvane {

// The sound device, opened and fed on a thread of its own. The game hands it WAV files
// once and then asks for plays by number; asking never waits, whatever the sound server
// does: stalled, killed, absent or restarted. The thread opens the device, mixes through
// SDL_mixer (the same sound started twice plays twice, overlapping), and opens it again
// when it is lost or when a server appears after the game has started. Plays asked for
// while no device can be had are dropped: a sound heard late is worse than none. After a
// few quiet seconds the device is closed, and the next play opens it again.
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Registers a playable WAV file; returns its number for play().
    int add(QByteArray wav);
    void play(int sound);

    // What the thread has done so far, for tests and measurements.
    struct Counts {
        bool deviceOpen = false;
        std::uint64_t opens = 0;  // times a device was opened
        std::uint64_t plays = 0;  // plays handed to the mixer
    };
    Counts counts() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace korvane
