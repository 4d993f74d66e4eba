#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace korvane {

// Plays laid on the timeline of an output stream, by the frame each starts at, and mixed from
// there for any stretch of it, as often as asked: a stretch already handed to the sound server
// can be mixed again with a play that has just started, and written over what was queued.
// Overlapping plays add at full gain, clipped. Samples are 16-bit, two channels interleaved.
// Not thread-safe: its owner holds a lock around it.
class VoiceMixer {
public:
    using Clock = std::chrono::steady_clock;
    using Samples = std::vector<std::int16_t>;
    static constexpr int kChannels = 2;
    // Enough for every sound of a busy round at once; the oldest gives way beyond that.
    static constexpr std::size_t kVoices = 32;

    // A play asked for at `asked`, starting at frame `start`.
    void add(std::shared_ptr<const Samples> samples, std::int64_t start, Clock::time_point asked);

    // Mixes `count` frames from frame `from` into `out` (count * kChannels samples). A play
    // first reached here is judged against `now`: one asked for longer than `tooLate` before
    // is dropped, never heard (a stalled server returning). Returns how many were dropped.
    int mix(std::int64_t from, std::int64_t count, std::int16_t* out, Clock::time_point now, Clock::duration tooLate);

    // Whether any play still sounds at or after `frame`.
    bool soundsAfter(std::int64_t frame) const;
    // Forgets the plays that ended before `frame`.
    void forgetBefore(std::int64_t frame);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::int64_t start = 0;
        Clock::time_point asked;
        bool judged = false;
        std::int64_t end() const { return start + static_cast<std::int64_t>(samples->size()) / kChannels; }
    };
    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
};

}  // namespace korvane
