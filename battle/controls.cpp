#include "battle/controls.h"

#include "battle/routines.h"

namespace korvane {

namespace {

// A movement key: which way it pushes the ship, or the far end of a switched-on beam.
struct MoveKey {
    int code;
    double direction;
};

// Each player's keys, in the order the player's controls read them. Player 1's right key
// comes first and player 2's left key; the order is kept so the same keys give the same sums.
struct HumanKeys {
    MoveKey first, second;
    int fire;
    int missile;
};

constexpr HumanKeys kKeys[2] = {
    /* player 1 */ {{vk::X, +1}, {vk::Z, -1}, vk::C, vk::F},
    /* player 2 */ {{vk::Left, -1}, {vk::Right, +1}, vk::Up, vk::Down},
};

// The movement keys push the ship while no beam laser is on, and swing the beam while one
// is. Neither holds for a BeamOn other than 0 and 1, which play never leaves.
bool pushesShip(const PlayerState& p) { return p.BeamOn == 0 || p.LaserType != laser::Beam; }
bool steersBeam(const PlayerState& p) { return p.BeamOn == 1 && p.LaserType == laser::Beam; }
bool beamOrStandardPulse(const PlayerState& p) {
    return p.LaserType == laser::Beam || p.LaserType == laser::StandardPulse;
}

// One player's keys, from the thrust keys to the missile key. With a beam laser switched
// on, the movement keys swing the beam instead of pushing the ship.
void HumanKeysOf(World& w, Side side, double thrust) {
    const HumanKeys& keys = kKeys[index(side)];
    const GameState& g = w.game;
    PlayerState& p = w.player(side);

    for (const MoveKey& key : {keys.first, keys.second})
        if (KeyDown(g, key.code) && pushesShip(p)) p.Vel = p.Vel + key.direction * (thrust / 10);
    for (const MoveKey& key : {keys.first, keys.second})
        if (KeyDown(g, key.code) && steersBeam(p)) p.BeamX = p.BeamX + key.direction * 10;

    if (KeyDown(g, keys.fire) && p.LaserType == laser::UltraPulse) FireUP(w, side);
    if (KeyDown(g, keys.fire) && beamOrStandardPulse(p)) p.BeamOn = 1;
    if (KeyUp(g, keys.fire) && beamOrStandardPulse(p)) {
        p.BeamOn = 0;
        p.BeamSnd = 0;
    }

    if (KeyDown(g, keys.missile) && p.Missiles >= 1) FireMis(w, side);
}

}  // namespace

void Controls(World& w) {
    PlayerState& p1 = w.P1state();
    PlayerState& p2 = w.P2state();
    const double thrust1 = EffectiveThrust(p1);
    const double thrust2 = EffectiveThrust(p2);

    // Player 1 may overload in either mode; player 2 only as a person, and after the other keys.
    OverloadStart(w, Side::One);
    HumanKeysOf(w, Side::One, thrust1);
    if (w.game.VsComputer == 0) {
        HumanKeysOf(w, Side::Two, thrust2);
        OverloadStart(w, Side::Two);
    } else {
        ComputerControls(w, thrust2);
    }

    BattleModel& m = w.model();
    m.P1().left = static_cast<float>(m.P1().left + p1.Vel);
    m.P2().left = static_cast<float>(m.P2().left + p2.Vel);
}

void KeepInArena(World& w) {
    BattleModel& m = w.model();

    // A ship that runs into a side wall is put flush against it and bounces back at half speed.
    for (Side side : kBothSides) {
        Sprite& ship = m.shipOf(side);
        if (ship.left < 0) {
            ship.left = 0;
            w.player(side).Vel = w.player(side).Vel * -0.5;
        }
    }
    for (Side side : kBothSides) {
        Sprite& ship = m.shipOf(side);
        if (ship.left + ship.width > m.W) {
            ship.left = m.W - ship.width;
            w.player(side).Vel = w.player(side).Vel * -0.5;
        }
    }
    // The speed limit comes after the key's push, so a held key still moves Thrust + T/10 a tick.
    for (Side side : kBothSides) {
        PlayerState& p = w.player(side);
        if (p.Vel > p.Thrust) p.Vel = p.Thrust;
        if (p.Vel < -p.Thrust) p.Vel = -p.Thrust;
    }
}

}  // namespace korvane
