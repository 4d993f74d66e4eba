// Both players at the keyboard at once, three keys each: each player's keys drive that
// player's ship on every tick, exactly as they would alone, and touch nothing of the other.
#include "tests/battle/arena.h"
#include "tests/play/world_numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::testing {
namespace {

// Player 1 flies left, fires and launches; player 2 flies right, fires and launches.
constexpr int kKeys1[] = {vk::Z, vk::C, vk::F};
constexpr int kKeys2[] = {vk::Right, vk::Up, vk::Down};
// Long enough for both to reach top speed and shoot several times, short enough that the
// ships, still far apart, hit nothing.
constexpr int kTicks = 40;

using Snapshot = std::vector<double>;  // every number of one player, record and screen objects

Snapshot snapshot(const World& w, Side side) {
    Snapshot numbers;
    forEachNumber(w, [&](const NumberName& name, double value) {
        if (name.player == index(side) + 1) numbers.push_back(value);
    });
    return numbers;
}

struct Recording {
    std::vector<std::array<Snapshot, 2>> ticks;  // both players after each tick
};

Recording play(int entry1, int entry2, bool keys1, bool keys2) {
    Arena a(entry1, entry2);
    if (keys1)
        for (int code : kKeys1) a.hold(code);
    if (keys2)
        for (int code : kKeys2) a.hold(code);
    Recording run;
    for (int t = 0; t < kTicks; ++t) {
        a.tick();
        run.ticks.push_back({snapshot(a.world, Side::One), snapshot(a.world, Side::Two)});
        EXPECT_EQ(a.p1().HitFlash + a.p2().HitFlash, 0) << "a hit at tick " << t + 1 << ": the ships came too close";
    }
    return run;
}

TEST(BothPlayers, ThreeKeysEachActEveryTickAndTouchOnlyTheirOwnShip) {
    const std::pair<int, int> ships[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& [entry1, entry2] : ships) {
        SCOPED_TRACE("ships " + std::to_string(entry1) + " and " + std::to_string(entry2));
        const Recording idle = play(entry1, entry2, false, false);
        const Recording alone1 = play(entry1, entry2, true, false);
        const Recording alone2 = play(entry1, entry2, false, true);
        const Recording both = play(entry1, entry2, true, true);
        for (int t = 0; t < kTicks; ++t) {
            const auto& b = both.ticks[static_cast<std::size_t>(t)];
            const std::size_t i = static_cast<std::size_t>(t);
            EXPECT_EQ(b[0], alone1.ticks[i][0]) << "player 2's keys changed player 1 at tick " << t + 1;
            EXPECT_EQ(b[1], alone2.ticks[i][1]) << "player 1's keys changed player 2 at tick " << t + 1;
            EXPECT_EQ(alone1.ticks[i][1], idle.ticks[i][1]) << "player 1's keys reached player 2 at tick " << t + 1;
            EXPECT_EQ(alone2.ticks[i][0], idle.ticks[i][0]) << "player 2's keys reached player 1 at tick " << t + 1;
            EXPECT_NE(b[0], idle.ticks[i][0]) << "player 1 did nothing at tick " << t + 1;
            EXPECT_NE(b[1], idle.ticks[i][1]) << "player 2 did nothing at tick " << t + 1;
        }
    }
}

TEST(BothPlayers, EachOfTheSixHeldKeysDoesItsWorkInTheFirstTick) {
    for (int entry : {0, 1}) {
        SCOPED_TRACE("ship " + std::to_string(entry));
        Arena a(entry, entry);
        for (int code : kKeys1) a.hold(code);
        for (int code : kKeys2) a.hold(code);
        const double stock = a.p1().Missiles;
        const float left1 = a.ship(Side::One).left, left2 = a.ship(Side::Two).left;
        a.tick();
        EXPECT_LT(a.ship(Side::One).left, left1) << "Z moves player 1 left";
        EXPECT_GT(a.ship(Side::Two).left, left2) << "Right moves player 2 right";
        for (Side side : kBothSides) {
            const PlayerState& p = a.player(side);
            EXPECT_EQ(p.Missiles, stock - 1) << name(side);
            EXPECT_TRUE(a.missile(side).shown) << name(side);
            if (p.LaserType == laser::UltraPulse)
                EXPECT_TRUE(a.line(side, 0).shown) << name(side) << "'s pulse";
            else
                EXPECT_EQ(p.BeamOn, 1) << name(side) << "'s standard pulse";
        }
    }
}

}  // namespace
}  // namespace korvane::testing
