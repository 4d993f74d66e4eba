/*
 * Checks that neighbouring seeds still throw dice that look fair and unrelated, and that the throw
 * decides whether the computer may fire and aim. A helper feeds a run of seeds to ThrowDice,
 * tallies the faces four ways and compares each tally with equal counts. The last test goes
 * through RollDice instead, and repeats the throw from the same host clock to predict the flags.
 */
#include "battle/dice.h"
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace korvane::testing {
namespace {

// Pearson's chi-square of observed counts against equal expectations.
template <std::size_t N>
double chiSquare(const std::array<int, N>& counts, double expectedEach) {
    double sum = 0;
    for (int c : counts) sum += (c - expectedEach) * (c - expectedEach) / expectedEach;
    return sum;
}

// The dice of consecutive seeds: faces of each die, the pair of faces, and a's faces on
// one seed against the next, each with its chi-square bound (p about 0.001).
void expectFairAndIndependent(const std::vector<std::uint64_t>& seeds) {
    std::array<int, 4> a{};
    std::array<int, 3> b{};
    std::array<int, 12> pairs{};
    std::array<int, 16> serial{};
    // No roll yet: -1 keeps the first seed out of the serial tally, which is why that tally has n
    // - 1 entries.
    int previous = -1;
    for (std::uint64_t seed : seeds) {
        const DiceThrow roll = ThrowDice(seed);
        // The faces become array indices below, so one out of range has to stop the helper here.
        ASSERT_GE(roll.a, 1);
        ASSERT_LE(roll.a, 4);
        ASSERT_GE(roll.b, 1);
        ASSERT_LE(roll.b, 3);
        ++a[static_cast<std::size_t>(roll.a - 1)];
        ++b[static_cast<std::size_t>(roll.b - 1)];
        ++pairs[static_cast<std::size_t>((roll.a - 1) * 3 + roll.b - 1)];
        if (previous >= 0) ++serial[static_cast<std::size_t>(previous * 4 + roll.a - 1)];
        previous = roll.a - 1;
    }
    const double n = static_cast<double>(seeds.size());
    // The bounds follow the degrees of freedom, one less than the number of cells: 3, 2, 11 and
    // 15.
    EXPECT_LT(chiSquare(a, n / 4), 16.27);
    EXPECT_LT(chiSquare(b, n / 3), 13.82);
    EXPECT_LT(chiSquare(pairs, n / 12), 31.26);
    EXPECT_LT(chiSquare(serial, (n - 1) / 16), 37.7);
}

TEST(Dice, ConsecutiveMillisecondsGiveFairIndependentRolls) {
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t ms = 40'000'000; ms < 40'020'000; ++ms) seeds.push_back(ms);
    expectFairAndIndependent(seeds);
}

TEST(Dice, ConsecutiveSecondsOfADayGiveFairIndependentRolls) {
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t s = 0; s < 86'400; ++s) seeds.push_back(s * 1000);
    expectFairAndIndependent(seeds);
}

TEST(Dice, TheSeedIsTheTimeOfDayInMilliseconds) {
    // The comparison is exact, so a millisecond lost to rounding on the way through seconds would
    // fail.
    for (std::uint64_t ms : {0ull, 1ull, 123ull, 40'000'123ull, 86'399'999ull})
        EXPECT_EQ(DiceSeed(static_cast<double>(ms) / 1000), ms);
    EXPECT_EQ(DiceSeed(-1), 0u);
}

TEST(Dice, TheComputerMayFireUnlessTheFourComesUpAndAimUnlessTheThree) {
    Arena a;
    int fire = 0, aim = 0, both = 0;
    const int rolls = 20000;
    for (int k = 0; k < rolls; ++k) {
        a.host.clock = 30000 + k / 1000.0;
        RollDice(a.world);
        const DiceThrow roll = ThrowDice(DiceSeed(a.host.clock));
        ASSERT_EQ(a.game().AIFire, roll.a == 4 ? 0 : 1);
        ASSERT_EQ(a.game().AIAim, roll.b == 3 ? 0 : 1);
        fire += a.game().AIFire == 1;
        aim += a.game().AIAim == 1;
        both += a.game().AIFire == 1 && a.game().AIAim == 1;
    }
    EXPECT_NEAR(fire / double(rolls), 0.75, 0.015);
    EXPECT_NEAR(aim / double(rolls), 2 / 3.0, 0.015);
    // 3/4 x 2/3 = 1/2, the share to expect only if the two dice are independent.
    EXPECT_NEAR(both / double(rolls), 0.5, 0.015);
}

}  // namespace
}  // namespace korvane::testing
