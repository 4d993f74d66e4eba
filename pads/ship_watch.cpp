/*
 * Compares each player's hull and shield with a stored snapshot, which every look then renews.
 */
#include "pads/ship_watch.h"

namespace korvane {

void ShipWatch::before(const std::array<PlayerState, 2>& players) {
    for (std::size_t s = 0; s < 2; ++s) seen_[s] = {players[s].Hull, players[s].Shield};
}

std::array<Jolt, 2> ShipWatch::look(const std::array<PlayerState, 2>& players) {
    std::array<Jolt, 2> jolts{};
    for (std::size_t s = 0; s < 2; ++s) {
        const PlayerState& p = players[s];
        Seen& seen = seen_[s];
        // The old hull must be above 0, so a wreck isn't destroyed twice: 5 to -2 gives Destroyed,
        // -2 to -4 None.
        if (p.Hull <= 0 && seen.hull > 0)
            jolts[s] = Jolt::Destroyed;
        else if (p.Hull > 0 && (p.Hull < seen.hull || p.Shield < seen.shield))
            jolts[s] = Jolt::Hit;
        seen = {p.Hull, p.Shield};
    }
    return jolts;
}

}  // namespace korvane
