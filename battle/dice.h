#pragma once
#include <array>
#include <cstdint>

namespace korvane {

// The computer opponent's dice generator: xoshiro256**, filled from one 64-bit seed by
// splitmix64. The dice are reseeded from the clock before every roll, so seeds a second or
// a millisecond apart must already give unrelated draws; splitmix64 scatters them.
class DiceGenerator {
public:
    explicit DiceGenerator(std::uint64_t seed) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t nextBits();
    double next();  // in [0, 1), 53 random bits

private:
    std::array<std::uint64_t, 4> s_{};
};

// The seed of a roll: the time of day in milliseconds, to the nearest one.
std::uint64_t DiceSeed(double secondsSinceMidnight);

// One roll: a of a four-faced die and b of a three-faced one, each from 1.
struct DiceThrow {
    int a, b;
};
DiceThrow ThrowDice(std::uint64_t seed);

}  // namespace korvane
