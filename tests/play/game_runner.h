#pragma once
#include "tests/support/script_host.h"

#include <array>
#include <functional>
#include <memory>

namespace korvane::testing {

// What the players chose on the selection screen for one round.
struct RoundSetup {
    int entry1 = 0, entry2 = 0;
    bool computer = false;
};

struct RoundOutcome {
    bool cutOff = false;
    std::array<bool, 2> destroyed{};
    std::array<std::array<double, 26>, 2> lostBefore{};  // Lost1, Lost2 as the round began
};

// The rounds of one game in one world, launched one after another as the selection
// screen would launch them, with the script host standing for the screens. The status
// tick runs here, every 30 ticks while its timer is on, so a test can look at the state
// right after it.
class GameRunner {
public:
    GameRunner(double clock, int cutOffTicks);

    RoundOutcome play(const RoundSetup& setup);
    // True once a side has lost every ship: the game is over.
    bool sideWithoutShips() const;
    bool available(Side side, int entry) const;

    World& world() { return round_->world; }
    ScriptHost& host() { return round_->host; }

    // At the delivery of events that opens each tick; the tick counts from 1 in each round.
    std::function<void(int tickOfRound)> onTick;
    // The state that each tick left, including the last tick of a round.
    std::function<void()> afterTick;
    std::function<void()> afterStatusTick;

private:
    void delivery();

    std::unique_ptr<Round> round_;
    int cutOffTicks_;
    int roundStart_ = 0;
    int lastTick_ = 0;
    int lastStatusTick_ = 0;
};

}  // namespace korvane::testing
