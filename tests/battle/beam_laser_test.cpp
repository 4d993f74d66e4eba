#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

constexpr int kFireKey[2] = {vk::C, vk::Up};

// Both players fly the shuttle (standard pulse, Power 4), player 2 straight above player 1,
// both at x 1000 to 1060, with each aim resting at its ship's centre.
struct Beams : Arena {
    Beams() : Arena(1, 1) {
        ship(Side::One).left = ship(Side::Two).left = 1000;
        for (Side s : kBothSides) player(s).BeamX = ship(s).centreX();
    }
    Line& beam(Side s) { return line(s, kBeamLine); }
};

TEST(BeamLaser, ALaserHotterThan100ShutsTheLineAndReCentresTheAimAtOnce) {
    for (Side side : kBothSides) {
        Beams a;
        PlayerState& p = a.player(side);
        p.LaserType = laser::Beam;
        p.BeamOn = 1;
        p.BeamX = 900;
        p.Heat = 100;
        BLaser(a.world, side);
        EXPECT_TRUE(a.beam(side).shown) << name(side);
        EXPECT_EQ(p.BeamX, 925);  // pulled in to 75 pixels beyond the ship
        p.Heat = 100.01;
        BLaser(a.world, side);
        EXPECT_FALSE(a.beam(side).shown);
        EXPECT_EQ(p.BeamX, 1030);
        EXPECT_EQ(p.Heat, 100.01);
        p.Heat = 99;  // cooled by a status tick, the key still held
        BLaser(a.world, side);
        EXPECT_TRUE(a.beam(side).shown);
    }
}

TEST(BeamLaser, OnlyTypesTwoAndThreeEverShowTheLine) {
    for (double type : {laser::None, laser::UltraPulse, laser::DualUltraPulse}) {
        Beams a;
        a.p1().LaserType = type;
        a.p1().BeamOn = 1;
        a.beam(Side::One).shown = true;
        for (double cycle = 0; cycle < 30; ++cycle) {
            a.game().Cycle = cycle;
            BLaser1(a.world);
            EXPECT_FALSE(a.beam(Side::One).shown) << "type " << type;
        }
    }
}

TEST(BeamLaser, TheLineRunsFromTheNoseToTheMiddleOfTheOtherShip) {
    const struct {
        Side side;
        float nose, farEnd;
    } cases[] = {{Side::One, 630, 93 + 35}, {Side::Two, 163, 630 + 35}};
    for (const auto& c : cases) {
        Beams a;
        PlayerState& p = a.player(c.side);
        p.LaserType = laser::Beam;
        p.BeamOn = 1;
        p.BeamX = 1010;
        BLaser(a.world, c.side);
        const Line& l = a.beam(c.side);
        EXPECT_EQ(l.X2, 1030) << name(c.side);
        EXPECT_EQ(l.Y2, c.nose);
        EXPECT_EQ(l.X1, 1010);
        EXPECT_EQ(l.Y1, c.farEnd);
    }
}

TEST(BeamLaser, HeatIsChargedOnTheTickAfterEachShownTick) {
    // A beam: nothing on its first tick, 0.05 x Power on each tick after.
    Beams a;
    a.p1().LaserType = laser::Beam;
    a.hold(vk::C);
    std::vector<double> heat;
    for (int t = 0; t < 4; ++t) {
        a.tick();
        heat.push_back(a.p1().Heat);
    }
    EXPECT_EQ(heat[0], 0);
    EXPECT_DOUBLE_EQ(heat[1], 0.2);
    EXPECT_DOUBLE_EQ(heat[3], 0.6);

    // A standard pulse: its five shown ticks are paid on the five ticks after the first.
    Beams b;
    b.ship(Side::Two).left = 400;  // nothing to hit
    b.hold(vk::C);
    b.game().Cycle = 0;
    std::vector<double> charged;
    for (int t = 0; t < 8; ++t) {
        const double before = b.p1().Heat;
        b.tick();
        charged.push_back(b.p1().Heat - before);
    }
    for (int t = 0; t < 8; ++t) EXPECT_NEAR(charged[static_cast<std::size_t>(t)], t >= 1 && t <= 5 ? 0.2 : 0, 1e-12) << t;
}

TEST(BeamLaser, ABeamSwungAgainstItsLimitIsDrawnOneStepBeyondIt) {
    Beams a;
    a.p1().LaserType = laser::Beam;
    a.p1().BeamOn = 1;
    a.hold(vk::C);
    a.hold(vk::X);
    // The limit is the ship's right edge + 75 = 1135; the aim starts at 1030.
    std::vector<float> drawn;
    std::vector<double> aim;
    for (int t = 0; t < 14; ++t) {
        a.tick();
        drawn.push_back(a.beam(Side::One).X1);
        aim.push_back(a.p1().BeamX);
    }
    EXPECT_EQ(a.ship(Side::One).left, 1000);
    EXPECT_EQ(drawn[0], 1040);
    EXPECT_EQ(drawn[9], 1130);
    EXPECT_EQ(drawn[10], 1140);
    EXPECT_EQ(aim[10], 1135);
    EXPECT_EQ(drawn[13], 1145);
    EXPECT_EQ(aim[13], 1135);
    // Swung back the other way, the limit is the left edge - 75.
    a.lift(vk::X);
    a.hold(vk::Z);
    for (int t = 0; t < 30; ++t) a.tick();
    EXPECT_EQ(a.beam(Side::One).X1, 915);
    EXPECT_EQ(a.p1().BeamX, 925);
}

TEST(BeamLaser, AStandardPulseHeldOnlyOutsideItsWindowDoesNothing) {
    for (Side side : kBothSides) {
        Beams a;
        const double first = side == Side::One ? 5 : 15;
        a.game().Cycle = first;
        a.hold(kFireKey[index(side)]);
        for (int t = 0; t < 25; ++t) {
            a.tick();
            EXPECT_FALSE(a.beam(side).shown) << name(side) << " tick " << t;
        }
        EXPECT_EQ(a.player(side).Heat, 0);
        EXPECT_EQ(a.player(opponent(side)).HitFlash, 0);
        EXPECT_TRUE(a.host.sounds.empty());
    }
}

TEST(BeamLaser, ABeamSweptAcrossTheOtherShipDoesNoHarm) {
    Beams a;
    a.p1().LaserType = laser::Beam;
    a.hold(vk::C);
    a.hold(vk::Z);
    for (int t = 0; t < 40; ++t) a.tick();
    EXPECT_EQ(a.p2().Shield, 2500);
    EXPECT_EQ(a.p2().HitFlash, 0);
    EXPECT_TRUE(a.host.sounds.empty());
}

TEST(BeamLaser, AStandardPulseHitsOnlyStrictlyBetweenTheOtherShipsEdges) {
    // Player 2's ship spans x 1000 to 1060; the far end lies where the aim rested.
    const struct {
        double aim;
        bool hits;
    } cases[] = {{1030, true}, {1000, false}, {1060, false}, {1000.5, true}, {1059.5, true}};
    for (const auto& c : cases) {
        Beams a;
        a.game().Cycle = 2;
        a.p1().BeamOn = 1;
        a.p1().BeamX = c.aim;
        BLaser1(a.world);
        EXPECT_EQ(a.p2().HitFlash == 20, c.hits) << "far end at " << c.aim;
        EXPECT_EQ(a.p1().BeamX, 1030);  // re-centred for the next tick
    }
}

TEST(BeamLaser, AStandardPulseHitDependsOnTheShieldAndTheAttacker) {
    // Power 4. With the shield up player 1's pulse takes 200 x P, player 2's 100 x P.
    const struct {
        Side shooter;
        double shield, shieldAfter, hull, shieldMax, heat;
        bool shieldPicture;
    } cases[] = {{Side::One, 1000, 200, 2000, 2500, 3, true},
                 {Side::Two, 1000, 600, 2000, 2500, 3, true},
                 {Side::One, 0, -600, 1900, 2300, 2, false},
                 {Side::Two, -50, -650, 1900, 2300, 2, false}};
    for (const auto& c : cases) {
        Beams a;
        const Side victim = opponent(c.shooter);
        PlayerState& t = a.player(victim);
        const PictureId before = a.ship(victim).picture;
        t.Shield = c.shield;
        Palsehit(a.world, c.shooter);
        EXPECT_EQ(t.HitFlash, 20);
        EXPECT_EQ(t.Shield, c.shieldAfter) << name(c.shooter) << " on " << c.shield;
        EXPECT_EQ(t.Hull, c.hull);
        EXPECT_EQ(t.ShieldMax, c.shieldMax);
        EXPECT_EQ(t.Heat, c.heat);
        EXPECT_EQ(a.ship(victim).picture, c.shieldPicture ? a.screen().shieldHit[index(victim)] : before);
        EXPECT_EQ(a.player(c.shooter).BeamSnd, 1);
    }
}

TEST(BeamLaser, TheFirstHitOfAWindowSoundsByTheShieldBeforeItAndLaterHitsAreSilent) {
    const struct {
        double shield;
        const char* sound;
    } cases[] = {{800, "ShHit.wav"}, {1, "ShHit.wav"}, {0, "Hit2.wav"}, {-100, "Hit2.wav"}};
    for (const auto& c : cases) {
        Beams a;
        a.p2().Shield = c.shield;  // 800 falls below 0 at the first hit
        a.hold(vk::C);
        a.game().Cycle = 0;
        for (int t = 0; t < 5; ++t) a.tick();
        EXPECT_EQ(a.p2().Hull, c.shield > 0 ? 2000 - 4 * 100 : 2000 - 5 * 100) << "shield " << c.shield;
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{c.sound}));
    }
}

TEST(BeamLaser, ReleasingAndPressingAgainWithinAWindowSoundsAgain) {
    Beams a;
    a.hold(vk::C);
    a.game().Cycle = 0;
    a.tick();  // cycle 0: hit
    a.lift(vk::C);
    a.tick();  // cycle 1: off, the sound period ends
    EXPECT_EQ(a.p1().BeamSnd, 0);
    a.hold(vk::C);
    a.tick();  // cycle 2: hit again, heard again
    a.tick();  // cycle 3: silent
    EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"ShHit.wav", "ShHit.wav"}));
    EXPECT_EQ(a.p2().Shield, 2500 - 3 * 800);
}

}  // namespace
}  // namespace korvane::testing
