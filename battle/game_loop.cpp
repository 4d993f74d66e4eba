/*
 * Runs a round: GameLoop alternates event delivery with Tick until a hull is at zero or below, and
 * the timer handlers get their turn during those deliveries.
 */
#include "battle/routines.h"

namespace korvane {

bool RoundOver(const World& w) { return w.players[0].Hull <= 0 || w.players[1].Hull <= 0; }

bool Tick(World& w) {
    PlayerState& p1 = w.P1state();
    PlayerState& p2 = w.P2state();
    GameState& g = w.game;

    p1.Cooldown -= 1;
    p2.Cooldown -= 1;
    Controls(w);
    KeepInArena(w);
    MoveUP1(w);
    MoveUP2(w);
    MoveMis1(w);
    MoveMis2(w);
    ShowDamage(w);
    BLaser1(w);
    BLaser2(w);

    g.Cycle += 1;
    // Cycle counts from 0 to 29; the step to 30 wraps to 0 and re-arms both beam sounds, once
    // every 30 ticks.
    if (g.Cycle == 30) g.Cycle = 0;
    if (g.Cycle == 0) {
        p1.BeamSnd = 0;
        p2.BeamSnd = 0;
    }

    if (p1.Hull <= 0) Explode1(w);
    if (p2.Hull <= 0) Explode2(w);

    OverloadStep(w, Side::One);
    OverloadStep(w, Side::Two);

    return RoundOver(w);
}

void GameLoop(World& w) {
    do {
        w.host->deliverEvents();
    } while (!Tick(w));
}

void OnTimer1(World& w) {
    StatusTick(w);
    LaserColours(w);
}

void OnTimer2(World& w) { RollDice(w); }

}  // namespace korvane
