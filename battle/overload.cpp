// Laser overload: the start (inside Controls) and the step after the destruction checks.
#include "battle/controls.h"
#include "battle/routines.h"

namespace korvane {

namespace {

constexpr int kOverloadKey[2] = {vk::G, vk::End};

constexpr double kStartLevel = 1;
// Summed tick by tick from 1; 0.0125 is not exact in binary, so the level stays a hair
// below 15 after 1,120 additions and burns out with the 1,121st.
constexpr double kRise = 0.0125;
constexpr double kBurnOut = 15;

}  // namespace

void OverloadStart(World& w, Side side) {
    PlayerState& p = w.player(side);
    if (KeyDown(w.game, kOverloadKey[index(side)]) && p.Overload == 0 && p.LaserType != laser::None &&
        p.ShieldMax > 0) {
        p.Overload = kStartLevel;
        w.events->report({BattleEventKind::Overloaded, side, "OverLoad.Wav"});
    }
}

void OverloadStep(World& w, Side side) {
    PlayerState& p = w.player(side);
    if (p.Overload > 0) p.Overload = p.Overload + kRise;
    // Burn-out: the laser falls back to its own power and the shield generators are gone.
    if (p.Overload >= kBurnOut) {
        p.Power = p.BasePower;
        p.Overload = 0;
        w.events->report({BattleEventKind::BurnedOut, side, "ShHit2.wav"});
        p.ShieldMax = 0;
    }
    if (p.Overload >= kStartLevel) p.Power = p.BasePower + p.Overload;
}

}  // namespace korvane
