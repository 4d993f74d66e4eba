// The computer opponent's dice (RollDice, on Timer2) and their generator.
#include "battle/dice.h"

#include "battle/routines.h"
#include "common/fixed_random.h"
#include "common/int.h"

#include <cmath>

namespace korvane {

namespace {

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void DiceGenerator::reseed(std::uint64_t seed) {
    // Seeds a second apart differ in a few bits only: spread each over the whole state.
    FixedRandom spread(seed);
    for (auto& word : s_) word = spread.next();
}

std::uint64_t DiceGenerator::nextBits() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double DiceGenerator::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

std::uint64_t DiceSeed(double secondsSinceMidnight) {
    // The clock gives whole milliseconds; rounding keeps 40000.123 s from becoming ...122.
    const double ms = std::nearbyint(secondsSinceMidnight * 1000);
    return ms >= 0 && ms < 0x1.0p64 ? static_cast<std::uint64_t>(ms) : 0;
}

DiceThrow ThrowDice(std::uint64_t seed) {
    DiceGenerator generator(seed);
    const double r1 = generator.next();
    const double r2 = generator.next();
    return {static_cast<int>(Int(r1 * 4)) + 1, static_cast<int>(Int(r2 * 3)) + 1};
}

void RollDice(World& w) {
    // Reseeded from the clock for every roll.
    const DiceThrow roll = ThrowDice(DiceSeed(w.host->timeOfDay()));
    // It may fire in three seconds out of four and steer its beam in two out of three.
    w.game.AIFire = roll.a != 4 ? 1 : 0;
    w.game.AIAim = roll.b != 3 ? 1 : 0;
}

}  // namespace korvane
