#pragma once
#include "battle/state.h"
#include "tests/play/game_runner.h"

#include <cstdint>
#include <random>
#include <vector>

namespace korvane::testing {

struct KeyChange {
    int tick;  // of the round, from 1
    int code;
    bool down;
};

// Both players at the keyboard at random: on a few ticks a key goes down or comes up,
// half of the time one of the game's ten keys and otherwise any of the 256 codes.
class RandomKeys {
public:
    explicit RandomKeys(std::uint64_t seed) : random_(seed) {}

    // Changes the keys for this tick; every change is appended to `record` when given.
    void step(GameState& game, int tick, std::vector<KeyChange>* record = nullptr);
    std::mt19937_64& random() { return random_; }

private:
    std::mt19937_64 random_;
};

// Ships the players still have, picked at random, and the computer on or off at random.
RoundSetup randomRoundSetup(const GameRunner& game, std::mt19937_64& random);

}  // namespace korvane::testing
