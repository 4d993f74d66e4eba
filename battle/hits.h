#pragma once
#include "battle/world.h"

// What a hit does to the ship it hits, for every weapon that can hit: one row per weapon and
// attacker, one routine that applies a row. UPhit, Palsehit and MisHit are that routine with
// their own rows.
namespace korvane {

enum class Weapon { UltraPulse, StandardPulse, Missile };

// When a hit's sound plays.
enum class HitSoundMoment {
    // At the end of whichever branch applied, that branch's own sound.
    EndOfBranch,
    // Before any damage, and only on the attacker's first hit of its sound period (BeamSnd):
    // the shield-up sound if the shield stood above 0 before the hit, else the shield-down one.
    FirstOfSoundPeriod,
};

// One branch of a hit: the shield down (0 or less) or up. Figures are multiples of the
// attacker's Power, or fixed where the row says so. A figure of 0 leaves its field alone.
struct HitBranch {
    double shieldLoss, hullLoss, shieldMaxLoss, heatGain;
    const char* sound;
};

struct HitRow {
    double hitFlash;  // ticks the hit ship flashes
    bool byPower;     // figures × the attacker's Power; else fixed
    HitSoundMoment soundMoment;
    HitBranch shieldDown;
    HitBranch shieldUp;  // the hit ship also shows its shield-hit picture
};

const HitRow& hitRow(Weapon weapon, Side attacker);
// The down branch is tested first, and the up branch after it on the shield it left: the
// down branch only drives the shield further down, so exactly one applies.
void ApplyHit(World& w, Side attacker, const HitRow& row);

}  // namespace korvane
