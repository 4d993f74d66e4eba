#pragma once
#include "sound/voice_mixer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace korvane {

// A playback stream of the game's own to a PulseAudio server (PipeWire's included), fed from a
// VoiceMixer on the server library's thread. The server keeps a queue that carries the sound
// over the game held back; a new play does not wait behind it: the stretch still queued past
// a short margin ahead of what the server is playing is mixed again with the new play and
// written over the old, so a sound is heard as soon as that margin allows, whatever the
// queue. A play that reaches the mixer later than it should (asked for while the server was
// stalled) is dropped, not heard late.
class PulseStream {
public:
    struct Events {
        std::function<void()> lost;   // the server went away or dropped the stream
        std::function<void()> round;  // each time the server asks for more sound
        std::atomic<std::uint64_t>* late = nullptr;  // counts the plays dropped for lateness
        // A play that reaches the mixer this long after it was asked for is dropped.
        VoiceMixer::Clock::duration tooLate{};
    };
    // Connects to the server the environment names (or the user's own), and opens a stream at
    // `rate` frames a second. Null where no server takes it. The queue is the server
    // library's: PULSE_LATENCY_MSEC where set, `queueMs` otherwise.
    static std::unique_ptr<PulseStream> open(int rate, int queueMs, Events events);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    void play(std::shared_ptr<const VoiceMixer::Samples> samples, VoiceMixer::Clock::time_point asked);
    // Whether a play still sounds.
    bool sounding();

    struct State;

private:
    explicit PulseStream(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace korvane
