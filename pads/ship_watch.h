#pragma once
#include "battle/state.h"

#include <array>

namespace korvane {

enum class Jolt { None, Hit, Destroyed };

// Tells from the players' records what a tick did to each ship, without the rules knowing:
// a hit takes shield or hull, and a ship is destroyed once its hull is 0 or less. The
// snapshot is taken just before a tick, so the status tick's changes between ticks (the
// shield regenerating or capped) never count as hits.
class ShipWatch {
public:
    void before(const std::array<PlayerState, 2>& players);
    // What happened since the snapshot or since the last look; each event is told once.
    std::array<Jolt, 2> look(const std::array<PlayerState, 2>& players);

private:
    struct Seen {
        double hull = 0, shield = 0;
    };
    std::array<Seen, 2> seen_{};
};

}  // namespace korvane
