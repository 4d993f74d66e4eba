#pragma once
#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace korvane {

// The sound device, opened and fed on a thread of its own. The game hands it WAV files
// once and then asks for plays by number; asking never waits, whatever the sound server
// does: stalled, killed, absent or restarted. The thread opens the device (a stream of the
// game's own where a PulseAudio server listens, PipeWire's among them, and SDL_mixer's
// device otherwise; on either the same sound started twice plays twice, overlapping), and
// opens it again when it is lost or when a server appears after the game has started. Plays asked for
// while no device can be had are dropped, and so is a play that cannot start within
// 150 ms (a stalled server): a sound heard late is worse than none. A play asked for while
// the device is being opened is not late but early: it plays once the device is ready.
// The sound server's queue starts short, for quick sounds, and grows for the rest of the
// game once the mixer has been held back longer than it lasts (the environment, which the
// server's library reads, is changed on the game's thread, through its event loop). After a few quiet seconds
// the device is closed, and the next play opens it again, unless it is held open.
class AudioOutput {
public:
    // Called on the sound thread just before each attempt to open a device: nothing in the
    // game; a test makes the device slow to open with it.
    using BeforeOpening = std::function<void()>;
    explicit AudioOutput(BeforeOpening beforeOpening = {});
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Registers a playable WAV file; returns its number for play().
    int add(QByteArray wav);
    void play(int sound);
    // While held open the device never rests: a round's first sound is as quick as the rest.
    void holdOpen(bool open);

    // What the thread has done so far, for tests and measurements.
    struct Counts {
        bool deviceOpen = false;
        std::uint64_t opens = 0;  // times a device was opened
        std::uint64_t plays = 0;  // plays handed to the mixer
        std::uint64_t late = 0;   // plays dropped, or mixed silent, for starting too late
        std::uint64_t queueGrowths = 0;  // times the device was opened again with a longer server queue
    };
    Counts counts() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    // Where the environment is changed when the server queue grows: the thread that made the
    // AudioOutput, the game's, through its event loop. Without one, the queue does not grow.
    std::unique_ptr<QObject> gameThread_;
};

// Sets the sound server's target latency for this process, unless the user has: called by
// AudioOutput, and first thing in main(), before any thread that could read the environment.
void chooseSoundServerLatency();

}  // namespace korvane
