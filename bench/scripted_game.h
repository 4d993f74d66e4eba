#pragma once

namespace korvane::bench {

// What a scripted game ended with, so a benchmark can tell that it played the game out.
struct GameOutcome {
    int rounds = 0;
    int ticks = 0;
    bool player2Beaten = false;  // both of player 2's ships lost, none of player 1's
};

// A whole game on the script host, from the first launch to the crossed-out panel: player 1
// slides against the left wall over player 2's ship, firing pulses and missiles, until both
// of player 2's ships are destroyed. Every launch and selection screen of the game is in it;
// the host's pauses cost nothing, and with no dice rolled the game is the same every time.
GameOutcome PlayScriptedGame();

}  // namespace korvane::bench
