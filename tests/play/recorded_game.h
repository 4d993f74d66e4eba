#pragma once
#include "tests/play/game_runner.h"
#include "tests/play/random_keys.h"

#include <iosfwd>
#include <vector>

namespace korvane::testing {

// A game as it was played: the clock that seeds the computer's dice, and for each round
// the ships, the computer, and every key that went down or up, by tick of the round.
struct RecordedGame {
    double clock = 40000;
    struct Round {
        RoundSetup setup;
        std::vector<KeyChange> keys;
    };
    std::vector<Round> rounds;

    void write(std::ostream& out) const;
    static RecordedGame read(std::istream& in);  // throws std::runtime_error on a malformed file
};

// A game of random play from a seed, until a side has lost every ship or a round is cut off;
// `ending` receives how it ended, as replayEnding describes it.
RecordedGame recordRandomGame(std::uint64_t seed, int cutOffTicks, std::string* ending = nullptr);

// Plays the game again from its record, in a world of its own, and describes how it ended:
// the main figures in words, then a digest of every number and of every sound and screen change.
std::string replayEnding(const RecordedGame& game, int cutOffTicks);

}  // namespace korvane::testing
