// What the hit routines tell as they land: the jolt, the ship it went to, and the sound with it.
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

using K = BattleEventKind;
using Told = ScriptHost::Told;

// Each case runs one routine once and compares the whole event list, so an extra, missing or
// reordered event fails. Hit goes with damage to a ship still alive, Destroyed with the blow that
// ends the hull, and Struck where nothing is taken or where a beam's sound is told ahead of its
// damage. A missile thus takes hull 1000 to Destroyed, while a hull already at -225 gives only
// Struck.
TEST(HitEvents, EachHitTellsItsJoltAndItsSoundAtItsMoment) {
    const struct {
        const char* what;
        void (*routine)(World&, Side);
        Side attacker;
        double power, shield, hull, beamSound;
        std::vector<Told> told;  // the victim is the attacker's opponent
    } cases[] = {
        {"ultra-pulse on a shield", UPhit, Side::One, 1, 1500, 750, 0, {{K::Hit, Side::Two, "shHit.Wav"}}},
        {"ultra-pulse, shield down", UPhit, Side::Two, 1, 0, 750, 0, {{K::Hit, Side::One, "Hit.Wav"}}},
        {"ultra-pulse taking nothing", UPhit, Side::One, 0, 1500, 750, 0, {{K::Struck, Side::Two, "shHit.Wav"}}},
        {"missile, shield down, the hull gone", MisHit, Side::One, 1, 0, 1000, 0,
         {{K::Destroyed, Side::Two, "Hit.Wav"}}},
        {"missile on a wreck", MisHit, Side::Two, 1, 0, -225, 0, {{K::Struck, Side::One, "Hit.Wav"}}},
        {"missile on a shield", MisHit, Side::One, 1, 1500, 750, 0, {{K::Hit, Side::Two, "Hit.Wav"}}},
        {"beam, first of its sound period", Palsehit, Side::One, 1, 1500, 750, 0,
         {{K::Struck, Side::Two, "ShHit.wav"}, {K::Hit, Side::Two, ""}}},
        {"beam, within its sound period", Palsehit, Side::Two, 1, 1500, 750, 1, {{K::Hit, Side::One, ""}}},
        {"beam, shield down, the hull gone", Palsehit, Side::One, 1, 0, 20, 0,
         {{K::Struck, Side::Two, "Hit2.wav"}, {K::Destroyed, Side::Two, ""}}},
    };
    for (const auto& c : cases) {
        Arena a;
        PlayerState& attacker = a.player(c.attacker);
        PlayerState& victim = a.player(opponent(c.attacker));
        attacker.Power = c.power;
        attacker.BeamSnd = c.beamSound;
        victim.Shield = c.shield;
        victim.Hull = c.hull;
        // Drops whatever setting up the arena may have told, so that only the routine's own events
        // are compared.
        a.host.events.clear();
        c.routine(a.world, c.attacker);
        EXPECT_EQ(a.host.events, c.told) << c.what;
    }
}

TEST(HitEvents, TheSoundOfABeamsFirstHitStartsBeforeItsDamage) {
    Arena a;
    a.p1().Power = 1;
    a.p2().Shield = 1500;
    double shieldAtSound = 0;
    // Reads the shield from inside the sound callback, the one moment that shows the order: 1500
    // here means the 200 had not yet been taken. Starting from 0 makes the test fail too if no
    // sound comes at all.
    a.host.onSound = [&](std::string_view) { shieldAtSound = a.p2().Shield; };
    Palsehit(a.world, Side::One);
    EXPECT_EQ(shieldAtSound, 1500);
    EXPECT_EQ(a.p2().Shield, 1300);
}

}  // namespace
}  // namespace korvane::testing
