#include "battle/hits.h"

namespace korvane {

namespace {

using Moment = HitSoundMoment;

// Shield, hull and shield capacity lost, heat gained, and the sound, with the shield down and
// with it up. Player 1's and player 2's rows differ in two figures only: the ultra-pulse's hull
// loss (45 against 40) and the standard pulse's shield loss (200 against 100).
constexpr HitRow kHits[3][2] = {
    /* ultra-pulse */
    {{20, true, Moment::EndOfBranch, {250, 45, 50, 0.5, "Hit.Wav"}, {300, 0, 0, 0.75, "shHit.Wav"}},
     {20, true, Moment::EndOfBranch, {250, 40, 50, 0.5, "Hit.Wav"}, {300, 0, 0, 0.75, "shHit.Wav"}}},
    /* standard pulse */
    {{20, true, Moment::FirstOfSoundPeriod, {150, 25, 50, 0.5, "Hit2.wav"}, {200, 0, 0, 0.75, "ShHit.wav"}},
     {20, true, Moment::FirstOfSoundPeriod, {150, 25, 50, 0.5, "Hit2.wav"}, {100, 0, 0, 0.75, "ShHit.wav"}}},
    /* missile: fixed damage, the shield untouched when it is down */
    {{30, false, Moment::EndOfBranch, {0, 1500, 150, 0, "Hit.Wav"}, {1000, 100, 0, 0, "Hit.Wav"}},
     {30, false, Moment::EndOfBranch, {0, 1500, 150, 0, "Hit.Wav"}, {1000, 100, 0, 0, "Hit.Wav"}}},
};

// Only a figure the row names touches its field: adding a zero would still turn a -0 into 0.
void lose(double& field, double figure, double scale) {
    if (figure != 0) field = field - figure * scale;
}
void gain(double& field, double figure, double scale) {
    if (figure != 0) field = field + figure * scale;
}

// A hit jolts a ship that it takes something from, and destroys one whose hull it takes to 0;
// a hull already at 0 or less has been told of once.
BattleEventKind outcome(double hullBefore, double shieldBefore, const PlayerState& t) {
    if (hullBefore > 0 && t.Hull <= 0) return BattleEventKind::Destroyed;
    if (t.Hull > 0 && (t.Hull < hullBefore || t.Shield < shieldBefore)) return BattleEventKind::Hit;
    return BattleEventKind::Struck;
}

void applyBranch(World& w, Side victim, const HitBranch& b, double scale, Moment moment) {
    PlayerState& t = w.player(victim);
    const double hullBefore = t.Hull, shieldBefore = t.Shield;
    lose(t.Shield, b.shieldLoss, scale);
    lose(t.Hull, b.hullLoss, scale);
    lose(t.ShieldMax, b.shieldMaxLoss, scale);
    gain(t.Heat, b.heatGain, scale);
    w.events->report({outcome(hullBefore, shieldBefore, t), victim, moment == Moment::EndOfBranch ? b.sound : ""});
}

}  // namespace

const HitRow& hitRow(Weapon weapon, Side attacker) {
    return kHits[static_cast<std::size_t>(weapon)][index(attacker)];
}

void ApplyHit(World& w, Side attacker, const HitRow& row) {
    const Side victim = opponent(attacker);
    PlayerState& a = w.player(attacker);
    PlayerState& t = w.player(victim);
    const double scale = row.byPower ? a.Power : 1;

    t.HitFlash = row.hitFlash;
    if (row.soundMoment == Moment::FirstOfSoundPeriod) {
        if (a.BeamSnd == 0)
            w.events->report({BattleEventKind::Struck, victim, t.Shield > 0 ? row.shieldUp.sound : row.shieldDown.sound});
        a.BeamSnd = 1;
    }
    if (t.Shield <= 0) applyBranch(w, victim, row.shieldDown, scale, row.soundMoment);
    if (t.Shield > 0) {
        BattleModel& m = w.model();
        m.shipOf(victim).setPicture(m.shieldHit[index(victim)]);
        applyBranch(w, victim, row.shieldUp, scale, row.soundMoment);
    }
}

}  // namespace korvane
