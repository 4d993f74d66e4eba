/*
 * Keeps the strongest jolt per side between two looks, so a hit following a destruction does not
 * weaken it.
 */
#include "pads/jolt_tally.h"

#include <algorithm>
#include <utility>

namespace korvane {

void JoltTally::take(const BattleEvent& event) {
    const Jolt jolt = event.kind == BattleEventKind::Destroyed ? Jolt::Destroyed
                      : event.kind == BattleEventKind::Hit     ? Jolt::Hit
                                                               : Jolt::None;
    Jolt& pending = pending_[static_cast<std::size_t>(index(event.side))];
    // Relies on Jolt's values rising with strength.
    pending = std::max(pending, jolt);
}

// Looking also empties the tally.
std::array<Jolt, 2> JoltTally::look() { return std::exchange(pending_, {}); }

}  // namespace korvane
