#include "sound/voice_mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korvane {
namespace {

using Clock = VoiceMixer::Clock;
using Samples = VoiceMixer::Samples;
constexpr auto kTooLate = std::chrono::milliseconds(150);

// A sound of `frames` frames, every sample `value`.
std::shared_ptr<const Samples> steady(std::int64_t frames, std::int16_t value) {
    return std::make_shared<const Samples>(static_cast<std::size_t>(frames) * VoiceMixer::kChannels, value);
}

// The left channel of `count` frames mixed from `from`.
std::vector<int> left(VoiceMixer& mixer, std::int64_t from, std::int64_t count, Clock::time_point now = Clock::now()) {
    Samples out(static_cast<std::size_t>(count) * VoiceMixer::kChannels);
    mixer.mix(from, count, out.data(), now, kTooLate);
    std::vector<int> frames;
    for (std::size_t i = 0; i < out.size(); i += VoiceMixer::kChannels) frames.push_back(out[i]);
    return frames;
}

TEST(VoiceMixer, OverlappingPlaysAddAtFullGainAndClip) {
    struct Case {
        std::int16_t a, b;
        int heard;
    };
    for (const Case& c : {Case{1000, 2000, 3000}, Case{30000, 10000, 32767}, Case{-30000, -10000, -32768},
                          Case{12000, -12000, 0}}) {
        VoiceMixer mixer;
        mixer.add(steady(4, c.a), 0, Clock::now());
        mixer.add(steady(4, c.b), 2, Clock::now());
        EXPECT_EQ(left(mixer, 0, 6), (std::vector<int>{c.a, c.a, c.heard, c.heard, c.b, c.b}))
            << c.a << " with " << c.b;
    }
}

// What the server has queued is mixed again, from where a new play starts, and written over
// the old: the stretch before it is as it was, the play is heard from its first frame.
TEST(VoiceMixer, AStretchMixedAgainHearsAPlayStartedInIt) {
    VoiceMixer mixer;
    mixer.add(steady(10, 100), 0, Clock::now());
    EXPECT_EQ(left(mixer, 0, 8), (std::vector<int>(8, 100)));
    mixer.add(steady(3, 5), 4, Clock::now());
    EXPECT_EQ(left(mixer, 4, 4), (std::vector<int>{105, 105, 105, 100}));
    EXPECT_EQ(left(mixer, 8, 4), (std::vector<int>{100, 100, 0, 0}));
}

TEST(VoiceMixer, APlayFirstReachedTooLateIsDroppedAndOneOnTimeIsKept) {
    const auto asked = Clock::now();
    VoiceMixer mixer;
    mixer.add(steady(4, 7), 0, asked);
    mixer.add(steady(4, 9), 10, asked);
    Samples out(4 * VoiceMixer::kChannels);
    // The first is reached in time; the second only after a stalled server's return.
    EXPECT_EQ(mixer.mix(0, 4, out.data(), asked + std::chrono::milliseconds(20), kTooLate), 0);
    EXPECT_EQ(mixer.mix(10, 4, out.data(), asked + std::chrono::seconds(2), kTooLate), 1);
    EXPECT_EQ(out[0], 0);
    // Judged once: mixed again later, the first is still heard.
    EXPECT_EQ(left(mixer, 0, 1, asked + std::chrono::seconds(3)), (std::vector<int>{7}));
}

TEST(VoiceMixer, TheEarliestPlayGivesWayToTheOneBeyondItsVoices) {
    VoiceMixer mixer;
    for (std::size_t n = 0; n < VoiceMixer::kVoices; ++n) mixer.add(steady(100, 1), static_cast<std::int64_t>(n), Clock::now());
    EXPECT_EQ(left(mixer, 0, 1), (std::vector<int>{1}));
    mixer.add(steady(100, 1), 50, Clock::now());
    EXPECT_EQ(left(mixer, 0, 1), (std::vector<int>{0}));  // the play from frame 0 gave way
    EXPECT_EQ(left(mixer, 50, 1), (std::vector<int>{static_cast<int>(VoiceMixer::kVoices)}));
}

TEST(VoiceMixer, SoundsUntilTheLastPlayEnds) {
    VoiceMixer mixer;
    EXPECT_FALSE(mixer.soundsAfter(0));
    mixer.add(steady(10, 1), 5, Clock::now());
    EXPECT_TRUE(mixer.soundsAfter(14));
    EXPECT_FALSE(mixer.soundsAfter(15));
    mixer.forgetBefore(14);
    EXPECT_TRUE(mixer.soundsAfter(0));
    mixer.forgetBefore(16);
    EXPECT_FALSE(mixer.soundsAfter(0));
}

}  // namespace
}  // namespace korvane
