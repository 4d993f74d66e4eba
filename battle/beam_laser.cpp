// The beam laser (type 2) and the standard pulse (type 3) on line 4: BLaser1/BLaser2, and
// Palsehit, a row of the hit table.
#include "battle/hits.h"
#include "battle/routines.h"

namespace korvane {

namespace {

// Everything in which player 1's line 4 differs from player 2's.
struct BeamRules {
    double windowFirst, windowLast;  // Cycle values in which the standard pulse shows
    float (*nose)(const Sprite& ship);
};

constexpr BeamRules kBeam[2] = {
    /* player 1 */ {0, 4, [](const Sprite& s) { return s.top; }},
    /* player 2 */ {10, 14, [](const Sprite& s) { return s.bottom(); }},
};

constexpr float kReach = 75;  // how far beyond either side of the ship a beam may swing

bool hasBeamOrStandardPulse(const PlayerState& p) {
    return p.LaserType == laser::Beam || p.LaserType == laser::StandardPulse;
}

}  // namespace

void BLaser(World& w, Side shooter) {
    const BeamRules& rules = kBeam[index(shooter)];
    PlayerState& p = w.player(shooter);
    BattleModel& m = w.model();
    Line& line = m.linesOf(shooter)[kBeamLine];
    const Sprite& ship = m.shipOf(shooter);
    const Sprite& target = m.shipOf(opponent(shooter));

    if (!hasBeamOrStandardPulse(p) || p.BeamOn == 0 || p.Heat > 100) {
        line.shown = false;
        p.BeamX = ship.centreX();
        return;
    }
    // The heat of a shown line is charged on the tick after, while the laser is still on.
    if (line.shown) p.Heat = p.Heat + 0.05 * p.Power;

    const double cycle = w.game.Cycle;
    line.shown = p.LaserType == laser::StandardPulse && cycle >= rules.windowFirst && cycle <= rules.windowLast;
    if (p.LaserType == laser::Beam) line.shown = true;

    line.X2 = ship.centreX();
    line.Y2 = rules.nose(ship);
    line.Y1 = target.centreY();
    line.X1 = static_cast<float>(p.BeamX);

    // The limits and the re-centring come after the line is placed, so they show a tick
    // later: a beam pushed against a limit is drawn one aim step beyond it.
    const float leftLimit = ship.left - kReach;
    const float rightLimit = ship.right() + kReach;
    if (p.BeamX < leftLimit) p.BeamX = leftLimit;
    if (p.BeamX > rightLimit) p.BeamX = rightLimit;
    if (p.LaserType == laser::StandardPulse) p.BeamX = ship.centreX();

    // Only the standard pulse does damage; its far end always lies level with the target.
    if (p.LaserType == laser::StandardPulse && line.shown && line.X1 > target.left && line.X1 < target.right())
        Palsehit(w, shooter);
}

void Palsehit(World& w, Side shooter) { ApplyHit(w, shooter, hitRow(Weapon::StandardPulse, shooter)); }

}  // namespace korvane
