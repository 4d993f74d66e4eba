// Homing missiles: FireMis1/FireMis2, MoveMis1/MoveMis2, and MisHit, a row of the hit table.
#include "battle/hits.h"
#include "battle/routines.h"

namespace korvane {

namespace {

// Everything in which player 1's missile differs from player 2's in flight.
struct MissileRules {
    // Player 1's missile starts resting on the ship's nose; player 2's over the upper
    // part of its own ship, not at its nose.
    float (*startTop)(const Sprite& missile, const Sprite& shooter);
    float step;  // per tick, along y
    // Gone once wholly off the screen: above the top edge, or below the bottom edge.
    bool (*leftScreen)(const Sprite& missile, float H);
};

constexpr MissileRules kMissile[2] = {
    /* player 1, up */
    {[](const Sprite& mis, const Sprite& ship) { return ship.top - mis.height; }, -15,
     [](const Sprite& mis, float) { return mis.bottom() <= 0; }},
    /* player 2, down */
    {[](const Sprite&, const Sprite& ship) { return ship.top; }, +15,
     [](const Sprite& mis, float H) { return mis.top >= H; }},
};

constexpr float kHomingStep = 4;  // sideways, per tick, while wholly to one side of the target

}  // namespace

void FireMis(World& w, Side shooter) {
    BattleModel& m = w.model();
    Sprite& mis = m.missileOf(shooter);
    if (mis.shown) return;  // one missile in flight at a time; the stock is not touched
    PlayerState& p = w.player(shooter);
    p.Missiles = p.Missiles - 1;
    const Sprite& ship = m.shipOf(shooter);
    mis.left = ship.centreX() - mis.width / 2;
    mis.top = kMissile[index(shooter)].startTop(mis, ship);
    mis.shown = true;
    w.events->report({BattleEventKind::Fired, shooter, "Fire.Wav"});
}

void MoveMis(World& w, Side shooter) {
    const MissileRules& rules = kMissile[index(shooter)];
    BattleModel& m = w.model();
    Sprite& mis = m.missileOf(shooter);
    const Sprite& target = m.shipOf(opponent(shooter));
    if (!mis.shown) return;

    mis.top += rules.step;
    if (mis.left > target.right()) mis.left -= kHomingStep;
    if (mis.right() < target.left) mis.left += kHomingStep;
    if (rules.leftScreen(mis, m.H)) mis.shown = false;
    // A missile just hidden lies wholly off the screen and cannot overlap the ship.
    if (mis.top < target.bottom() && mis.bottom() > target.top && mis.left < target.right() &&
        mis.right() > target.left)
        MisHit(w, shooter);
}

void MisHit(World& w, Side shooter) {
    w.model().missileOf(shooter).shown = false;  // spent
    ApplyHit(w, shooter, hitRow(Weapon::Missile, shooter));
}

}  // namespace korvane
