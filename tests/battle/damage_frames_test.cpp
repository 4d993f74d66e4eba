/*
 * Checks how ShowDamage counts each player's HitFlash down and, when it finds the count at 1,
 * picks the ship's lasting picture and may downgrade its laser. Most cases set Hull and HitFlash
 * by hand and call ShowDamage directly, so a single call stands for the end of a flash. The last
 * case goes through whole ticks instead, to check the flash's length as the round runs it.
 */
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// The damage frame a ship shows when its flash ends, by hull (start 750, DamFrames 5).
TEST(ShowDamage, ChoosesTheFrameByTheHullLeftWhenTheFlashEnds) {
    // Each frame spans 125 of hull and includes its lower end: 625 still shows frame 0, while 624
    // shows frame 1. Only the full 750 shows no damage.
    const struct {
        double hull;
        int frame;  // -1: none, the stored picture comes back
    } cases[] = {{750, -1}, {749, 0}, {625, 0}, {624, 1}, {600, 1}, {500, 1}, {375, 2}, {250, 3}, {125, 4}, {124, 5}, {100, 5}, {1, 5}};
    for (Side side : kBothSides)
        for (const auto& c : cases) {
            Arena a;
            PlayerState& p = a.player(side);
            const PictureId stored = a.screen().current[index(side)];
            // Puts the shield-hit picture up first, so the -1 case passes only if the stored
            // picture is really brought back.
            a.ship(side).setPicture(a.screen().shieldHit[index(side)]);
            p.Hull = c.hull;
            p.HitFlash = 1;
            ShowDamage(a.world);
            EXPECT_EQ(p.HitFlash, 0);
            const PictureId expected = c.frame < 0 ? stored : a.screen().damage[index(side)][static_cast<std::size_t>(c.frame)];
            EXPECT_EQ(a.screen().current[index(side)], expected) << name(side) << " hull " << c.hull;
            EXPECT_EQ(a.ship(side).picture, expected);
        }
}

TEST(ShowDamage, CountsTheFlashDownAndActsOnlyWhenItIsFoundAtOne) {
    Arena a;
    a.p1().Hull = 100;
    a.p1().HitFlash = 2;
    a.p2().HitFlash = 0;
    const PictureId shown = a.ship(Side::One).picture;
    ShowDamage(a.world);
    EXPECT_EQ(a.p1().HitFlash, 1);
    EXPECT_EQ(a.p2().HitFlash, 0);
    EXPECT_EQ(a.ship(Side::One).picture, shown);
    // This call finds the count at 1, so hull 100 now selects frame 5.
    ShowDamage(a.world);
    EXPECT_EQ(a.p1().HitFlash, 0);
    EXPECT_EQ(a.ship(Side::One).picture, a.screen().damage[0][5]);
    // A count already at 0 stays there and does not go negative.
    ShowDamage(a.world);
    EXPECT_EQ(a.p1().HitFlash, 0);
}

TEST(ShowDamage, BothFlashesCanEndInOneCall) {
    Arena a;
    a.p1().Hull = 600;
    a.p2().Hull = 375;
    a.p1().HitFlash = a.p2().HitFlash = 1;
    ShowDamage(a.world);
    EXPECT_EQ(a.ship(Side::One).picture, a.screen().damage[0][1]);
    EXPECT_EQ(a.ship(Side::Two).picture, a.screen().damage[1][2]);
}

TEST(ShowDamage, ADualUltraPulseLaserIsDowngradedFromFrameOneOn) {
    // Hull 700 is damaged but still on frame 0, so it keeps the dual laser; 600 reaches frame 1
    // and loses it. Other laser types stay as they are even at hull 50.
    const struct {
        double laserType, hull, after;
    } cases[] = {{laser::DualUltraPulse, 750, laser::DualUltraPulse},
                 {laser::DualUltraPulse, 700, laser::DualUltraPulse},
                 {laser::DualUltraPulse, 600, laser::UltraPulse},
                 {laser::DualUltraPulse, 50, laser::UltraPulse},
                 {laser::StandardPulse, 50, laser::StandardPulse},
                 {laser::Beam, 50, laser::Beam}};
    for (const auto& c : cases) {
        Arena a;
        a.p2().LaserType = c.laserType;
        a.p2().Hull = c.hull;
        a.p2().HitFlash = 1;
        ShowDamage(a.world);
        EXPECT_EQ(a.p2().LaserType, c.after) << "type " << c.laserType << " hull " << c.hull;
    }
}

TEST(ShowDamage, AFlashStartedByAHitRunsItsFullLengthInTicks) {
    // A missile sets 30, a laser hit 20; the same tick's ShowDamage already counts once.
    for (double flash : {20.0, 30.0}) {
        Arena a;
        a.p2().Hull = 500;
        a.p2().HitFlash = flash;
        int ticks = 0;
        // The limit of 100 ends the loop if the flash never runs out. No key is held, so neither
        // player fires a fresh hit that would restart the count.
        while (a.p2().HitFlash > 0 && ticks < 100) {
            a.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, flash);
        EXPECT_EQ(a.ship(Side::Two).picture, a.screen().damage[1][1]);
    }
}

}  // namespace
}  // namespace korvane::testing
