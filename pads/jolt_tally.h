#pragma once
#include "battle/battle_events.h"

#include <array>

namespace korvane {

enum class Jolt { None, Hit, Destroyed };  // in rising order: a destruction outweighs a hit

// What a tick did to each ship, as the rules told it: the strongest jolt of each side since the
// tick began or since the last look. Only hits and destructions count; the status tick's changes
// between ticks (the shield regenerating or capped) are no events at all.
class JoltTally {
public:
    // The tick begins: nothing told before counts.
    void clear() { pending_ = {}; }
    void take(const BattleEvent& event);
    // What happened since the tick began or since the last look; each jolt is told once.
    std::array<Jolt, 2> look();

private:
    std::array<Jolt, 2> pending_{};
};

}  // namespace korvane
