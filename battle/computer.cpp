// The computer opponent's controls: they take the place of player 2's keys.
#include "battle/routines.h"
#include "common/int.h"

namespace korvane {

namespace {

constexpr float kFireReach = 30;  // pulses and missiles
constexpr float kBeamReach = 75;  // beam and standard pulse on and off
constexpr double kAimStep = 10;

// Player 1's sprite against player 2's widened by d on each side, in the screen's own
// single precision.
bool within(const Sprite& p1, const Sprite& p2, float d) {
    return p1.left + p1.width > p2.left - d && p1.left < p2.left + p2.width + d;
}
bool beyond(const Sprite& p1, const Sprite& p2, float d) {
    return p1.left + p1.width < p2.left - d || p1.left > p2.left + p2.width + d;
}

}  // namespace

void ComputerControls(World& w, double effectiveThrust2) {
    PlayerState& p = w.P2state();
    BattleModel& m = w.model();
    Sprite& me = m.P2();
    const Sprite& enemy = m.P1();
    const Sprite& missile = m.Mis1();
    const double step = Int(effectiveThrust2);
    // A switched-on beam holds the ship still, as it does a person's.
    const auto free = [&] { return p.LaserType != laser::Beam || p.BeamOn == 0; };

    // It jumps sideways by whole steps, leaving its velocity alone: after player 1 while
    // no missile is in flight, away from the missile while one is.
    if (!missile.shown) {
        if (me.left > enemy.left && free()) me.left = static_cast<float>(me.left - step);
        if (enemy.left > me.left && free()) me.left = static_cast<float>(me.left + step);
    } else {
        if (missile.left > me.left && free()) me.left = static_cast<float>(me.left - step);
        if (me.left > missile.left && free()) me.left = static_cast<float>(me.left + step);
    }

    if (w.game.AIAim == 1) {
        const float target = enemy.left + enemy.width / 2;
        const float farEnd = m.linesOf(Side::Two)[kBeamLine].X1;
        if (p.BeamOn == 1 && p.LaserType == laser::Beam && farEnd > target) p.BeamX = p.BeamX - kAimStep;
        if (p.BeamOn == 1 && p.LaserType == laser::Beam && target > farEnd) p.BeamX = p.BeamX + kAimStep;
    }

    if (w.game.AIFire == 1) {
        const bool beamOrPulse = p.LaserType == laser::Beam || p.LaserType == laser::StandardPulse;
        if (within(enemy, me, kFireReach) && p.LaserType == laser::UltraPulse) FireUP2(w);
        if (within(enemy, me, kBeamReach) && beamOrPulse) p.BeamOn = 1;
        if (beyond(enemy, me, kBeamReach) && beamOrPulse) {
            p.BeamOn = 0;
            p.BeamSnd = 0;
        }
        if (within(enemy, me, kFireReach) && p.Missiles >= 1) FireMis2(w);
    }
}

}  // namespace korvane
