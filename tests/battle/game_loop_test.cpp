/*
 * Runs whole rounds with callbacks scripted for given ticks, and checks the loop's own
 * bookkeeping: the Cycle counter, the cooldowns and the end on a lost hull.
 */
#include "tests/support/script_host.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(GameLoop, CycleWrapsAndClearsBothBeamSoundFlagsOnlyThere) {
    Round r(0, 0);
    r.world.game.Cycle = 27;
    r.host.at(1, [&] { r.p1().BeamSnd = 1; r.p2().BeamSnd = 1; });
    // A callback sees what the tick before left: from 27, tick 2 reads 28, tick 3 reads 29 and
    // tick 4 reads the wrap to 0.
    std::vector<double> cycles;
    std::vector<double> flags;
    for (int t = 1; t <= 5; ++t)
        r.host.at(t + 1, [&] { cycles.push_back(r.world.game.Cycle); flags.push_back(r.p1().BeamSnd + r.p2().BeamSnd); });
    r.host.at(7, [&] { r.p1().Hull = 0; });
    StartRound(r.world);
    EXPECT_EQ(cycles, (std::vector<double>{28, 29, 0, 1, 2}));
    EXPECT_EQ(flags, (std::vector<double>{2, 2, 0, 0, 0}));
}

TEST(GameLoop, CooldownFallsByOneATickWithoutBound) {
    Round r(0, 0);
    r.p1().Cooldown = 3;
    r.p2().Cooldown = -50;
    r.host.at(11, [&] { r.p2().Hull = -1; });
    StartRound(r.world);
    EXPECT_EQ(r.host.ticks, 11);
    // The tick that ends the round still counts down, so 11 ticks take 3 to -8.
    EXPECT_EQ(r.p1().Cooldown, 3 - 11);
    EXPECT_EQ(r.p2().Cooldown, -50 - 11);
}

TEST(GameLoop, EndsInTheTickAHullReachesZeroExactly) {
    for (double hull : {0.0, -0.5}) {
        Round r(0, 0);
        r.host.at(4, [&, hull] { r.p2().Hull = hull; });
        StartRound(r.world);
        EXPECT_EQ(r.host.ticks, 4);
        EXPECT_FALSE(r.host.timedOut);
    }
}

}  // namespace
}  // namespace korvane::testing
