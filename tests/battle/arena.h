#pragma once
#include "battle/controls.h"
#include "tests/support/script_host.h"

namespace korvane::testing {

// A round that is set up and waits: the test calls its routines and ticks by hand.
// With the fake 60 x 70 pictures on a 1280 x 800 screen, player 1 starts at (1229, 630)
// and player 2 at (10, 93).
struct Arena : Round {
    explicit Arena(int entry1 = 0, int entry2 = 0, float W = 1280, float H = 800) : Round(entry1, entry2, W, H) {
        host.runTicks = false;
        StartRound(world);
        host.sounds.clear();
        host.screenEvents.clear();
    }
    GameState& game() { return world.game; }
    PlayerState& player(Side s) { return world.player(s); }
    Sprite& ship(Side s) { return screen().shipOf(s); }
    Sprite& missile(Side s) { return screen().missileOf(s); }
    Line& line(Side s, int i) { return screen().linesOf(s)[static_cast<std::size_t>(i)]; }
    void hold(int code) { world.game.Keys[static_cast<std::size_t>(code)] = 1; }
    void lift(int code) { world.game.Keys[static_cast<std::size_t>(code)] = 0; }
    // One tick as the loop runs it, without the event delivery that opens it.
    bool tick() { return Tick(world); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) Tick(world);
    }
};

inline const char* name(Side s) { return s == Side::One ? "player 1" : "player 2"; }

}  // namespace korvane::testing
