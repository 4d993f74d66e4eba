// The ultra-pulse laser: FireUP1/FireUP2, MoveUP1/MoveUP2, and UPhit, a row of the hit table.
#include "battle/hits.h"
#include "battle/routines.h"

namespace korvane {

namespace {

// Everything in which player 1's pulses differ from player 2's.
struct PulseRules {
    // Where a new pulse lies lengthwise: from 75 pixels beyond the nose to 25 inside the ship.
    void (*place)(Line& pulse, const Sprite& shooter);
    float step;  // per tick, along y
    // Player 1's pulse is gone once wholly above the screen; player 2's as soon as its
    // leading end passes the bottom edge.
    bool (*leftScreen)(const Line& pulse, float H);
};

constexpr PulseRules kPulse[2] = {
    /* player 1, up */
    {[](Line& l, const Sprite& s) {
         l.Y2 = s.top + 25;
         l.Y1 = l.Y2 - 100;
     },
     -50, [](const Line& l, float) { return l.Y2 < 0; }},
    /* player 2, down */
    {[](Line& l, const Sprite& s) {
         l.Y1 = s.bottom() - 25;
         l.Y2 = l.Y1 + 100;
     },
     +50, [](const Line& l, float H) { return l.Y2 > H; }},
};

constexpr double kCooldown = 7;  // ticks between pulses

}  // namespace

void FireUP(World& w, Side shooter) {
    PlayerState& p = w.player(shooter);
    if (p.Cooldown > 0 || p.Heat > 100) return;
    // Charged before looking for a free line: a shot refused for want of one still costs.
    p.Cooldown = kCooldown;
    p.Heat = p.Heat + p.Power;

    BattleModel& m = w.model();
    auto& lines = m.linesOf(shooter);
    for (int i = 0; i < kPulseLines; ++i) {
        Line& pulse = lines[static_cast<std::size_t>(i)];
        if (pulse.shown) continue;
        const Sprite& ship = m.shipOf(shooter);
        pulse.shown = true;
        pulse.X1 = ship.centreX();
        pulse.X2 = ship.centreX();
        kPulse[index(shooter)].place(pulse, ship);
        return;
    }
}

void MoveUP(World& w, Side shooter) {
    const PulseRules& rules = kPulse[index(shooter)];
    BattleModel& m = w.model();
    const Sprite& target = m.shipOf(opponent(shooter));
    auto& lines = m.linesOf(shooter);
    for (int i = 0; i < kPulseLines; ++i) {
        Line& pulse = lines[static_cast<std::size_t>(i)];
        if (pulse.shown) {
            pulse.Y1 += rules.step;
            pulse.Y2 += rules.step;
        }
        if (rules.leftScreen(pulse, m.H)) pulse.shown = false;
        if (pulse.shown && pulse.Y1 < target.bottom() && pulse.Y2 > target.top && pulse.X1 > target.left &&
            pulse.X2 < target.right()) {
            pulse.shown = false;
            UPhit(w, shooter);
        }
    }
}

void UPhit(World& w, Side shooter) { ApplyHit(w, shooter, hitRow(Weapon::UltraPulse, shooter)); }

}  // namespace korvane
