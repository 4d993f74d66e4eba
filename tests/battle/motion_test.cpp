/*
 * Checks how the movement keys, the laser's heat and the walls shape a ship's sideways motion, for
 * both players. Controls turns held keys into a change of velocity and moves the ship by the
 * result; KeepInArena then puts back a ship that went past a wall and turns it round. Tests that
 * call these two directly see the state between the steps, while those that use tick also see the
 * speed limit and the beam's aim. With a beam switched on, the same keys move BeamX instead of
 * changing the velocity.
 */
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// Each player's keys that push the ship right and left.
struct Pushers {
    Side side;
    int right, left;
};
constexpr Pushers kPushers[] = {{Side::One, vk::X, vk::Z}, {Side::Two, vk::Right, vk::Left}};

// Above 50 the push is 0.8 x 50 / heat: 75 gives 0.533, 100 gives 0.4 and 200 gives 0.2. At
// exactly 50 it is still the full 0.8.
TEST(Motion, AHotLaserWeakensTheAccelerationAboveAHeatOf50) {
    const struct {
        double heat, push;
    } cases[] = {{0, 0.8}, {50, 0.8}, {75, 0.8 * 2 / 3}, {100, 0.4}, {200, 0.2}};
    for (const Pushers& keys : kPushers)
        for (const auto& c : cases) {
            Arena a;
            a.player(keys.side).Heat = c.heat;
            a.hold(keys.right);
            Controls(a.world);
            EXPECT_NEAR(a.player(keys.side).Vel, c.push, 1e-12) << name(keys.side) << " at heat " << c.heat;
            a.lift(keys.right);
            // The opposite key at the same heat has to take back exactly what the first one gave,
            // so the velocity returns to 0.
            a.hold(keys.left);
            Controls(a.world);
            EXPECT_NEAR(a.player(keys.side).Vel, 0, 1e-12);
            EXPECT_EQ(a.player(opponent(keys.side)).Vel, 0);
        }
}

TEST(Motion, AShipBouncesOffEitherWallAtHalfItsSpeed) {
    for (const Pushers& keys : kPushers) {
        // Into the left wall: 3 pixels from it at -8 with the left key held.
        Arena a;
        PlayerState& p = a.player(keys.side);
        Sprite& ship = a.ship(keys.side);
        ship.left = 3;
        p.Vel = -8;
        a.hold(keys.left);
        Controls(a.world);
        // The push comes before the move: -8 - 0.8 = -8.8, and 3 - 8.8 = -5.8. Controls itself
        // lets the ship go past the wall.
        EXPECT_DOUBLE_EQ(p.Vel, -8.8) << name(keys.side);
        EXPECT_FLOAT_EQ(ship.left, -5.8f);
        KeepInArena(a.world);
        // The ship is set flush with the wall and its speed is reversed and halved, -8.8 to 4.4;
        // the overshoot of 5.8 is not reflected.
        EXPECT_EQ(ship.left, 0);
        EXPECT_DOUBLE_EQ(p.Vel, 4.4);

        // Into the right wall, the same way round.
        a.lift(keys.left);
        a.hold(keys.right);
        ship.left = 1280 - 60 - 3;
        p.Vel = 8;
        Controls(a.world);
        KeepInArena(a.world);
        EXPECT_EQ(ship.left, 1280 - 60);
        EXPECT_DOUBLE_EQ(p.Vel, -4.4);
    }
}

TEST(Motion, ReachingAWallExactlyIsNoCollision) {
    for (Side side : kBothSides) {
        Arena a;
        PlayerState& p = a.player(side);
        Sprite& ship = a.ship(side);
        // No key is held, so Controls only moves the ship: 2 - 2 = 0, flush with the wall.
        // KeepInArena must act only beyond the edge, or this ship would lose half its speed.
        ship.left = 2;
        p.Vel = -2;
        Controls(a.world);
        KeepInArena(a.world);
        EXPECT_EQ(ship.left, 0) << name(side);
        EXPECT_EQ(p.Vel, -2);

        ship.left = 1280 - 60 - 2;
        p.Vel = 2;
        Controls(a.world);
        EXPECT_EQ(ship.right(), 1280);
        KeepInArena(a.world);
        EXPECT_EQ(ship.left, 1220);
        EXPECT_EQ(p.Vel, 2);
    }
}

TEST(Motion, AHeldKeyOvershootsTheTopSpeedByOnePushAndARelasedOneCoastsAtIt) {
    for (const Pushers& keys : kPushers) {
        Arena a;
        PlayerState& p = a.player(keys.side);
        Sprite& ship = a.ship(keys.side);
        ship.left = 600;
        p.Vel = -8;
        a.hold(keys.left);
        // Within a tick the push and the move come before the speed limit: -8 becomes -8.8, the
        // ship moves 8.8, and only then is the velocity cut back to -8. Limiting it before the
        // move would make the step 8.
        for (int t = 0; t < 3; ++t) {
            const float before = ship.left;
            a.tick();
            EXPECT_NEAR(before - ship.left, 8.8, 1e-4) << name(keys.side) << " tick " << t;
            EXPECT_EQ(p.Vel, -8);
        }
        a.lift(keys.left);
        // Nothing slows a ship whose keys are up, so it goes on at 8 pixels a tick.
        for (int t = 0; t < 3; ++t) {
            const float before = ship.left;
            a.tick();
            EXPECT_NEAR(before - ship.left, 8, 1e-4);
            EXPECT_EQ(p.Vel, -8);
        }
    }
}

TEST(Motion, BothMovementKeysTogetherCancelOut) {
    for (const Pushers& keys : kPushers) {
        Arena a;
        a.player(keys.side).Vel = 3;
        a.hold(keys.left);
        a.hold(keys.right);
        Controls(a.world);
        EXPECT_DOUBLE_EQ(a.player(keys.side).Vel, 3) << name(keys.side);
    }
}

TEST(Motion, ASwitchedOnBeamHoldsTheVelocityAndTheKeysSwingItsFarEnd) {
    const struct {
        Side side;
        int fire, right, left;
    } players[] = {{Side::One, vk::C, vk::X, vk::Z}, {Side::Two, vk::Up, vk::Right, vk::Left}};
    for (const auto& keys : players) {
        Arena a;
        PlayerState& p = a.player(keys.side);
        Sprite& ship = a.ship(keys.side);
        p.LaserType = laser::Beam;
        ship.left = 400;
        p.Vel = 5;
        a.tick();  // with the laser off the aim rests at the ship's centre
        const double centre = p.BeamX;
        EXPECT_EQ(centre, ship.centreX());
        a.hold(keys.fire);
        a.tick();
        EXPECT_EQ(p.BeamOn, 1) << name(keys.side);
        EXPECT_EQ(p.Vel, 5);
        // The ship has moved on by 5 pixels in this tick, but the far end stays where the last
        // tick with the laser off left it.
        EXPECT_EQ(p.BeamX, centre);

        a.hold(keys.right);
        for (int t = 1; t <= 3; ++t) {
            a.tick();
            EXPECT_EQ(p.Vel, 5);
            EXPECT_EQ(p.BeamX, centre + 10 * t);
        }
        a.lift(keys.right);
        a.hold(keys.left);
        a.tick();
        EXPECT_EQ(p.Vel, 5);
        // Three swings right and one left: 30 - 10 = 20.
        EXPECT_EQ(p.BeamX, centre + 20);

        // Released: the beam goes off at the end of the keys, so the push comes a tick later.
        a.lift(keys.fire);
        a.tick();
        EXPECT_EQ(p.BeamOn, 0);
        EXPECT_EQ(p.Vel, 5);
        a.tick();
        // The push is the full 0.8, so firing the beam has not brought the heat above 50 by now.
        EXPECT_DOUBLE_EQ(p.Vel, 5 - 0.8);
    }
}

TEST(Motion, TheMovementKeysPushTheShipOrSwingTheBeamByTheLaserAndItsSwitch) {
    const struct {
        double laserType, beamOn;
        bool pushes, swings;
    } cases[] = {
        {laser::Beam, 0, true, false},
        {laser::Beam, 1, false, true},
        {laser::Beam, 2, false, false},  // neither off nor on: the keys do nothing
        {laser::StandardPulse, 1, true, false},
        {laser::StandardPulse, 2, true, false},
        {laser::UltraPulse, 1, true, false},
    };
    for (const Pushers& keys : kPushers)
        for (const auto& c : cases) {
            Arena a;
            PlayerState& p = a.player(keys.side);
            p.LaserType = c.laserType;
            p.BeamOn = c.beamOn;
            // Away from the ship's centre on purpose. It must stay at 300 even with the beam off,
            // because Controls does not bring the aim back to the ship; that happens elsewhere in
            // the tick.
            p.BeamX = 300;
            a.hold(keys.right);
            Controls(a.world);
            EXPECT_DOUBLE_EQ(p.Vel, c.pushes ? 0.8 : 0)
                << name(keys.side) << " type " << c.laserType << " BeamOn " << c.beamOn;
            EXPECT_EQ(p.BeamX, c.swings ? 310 : 300) << name(keys.side) << " type " << c.laserType << " BeamOn " << c.beamOn;
        }
}

// BeamOn holds back the engines only for the beam laser. Here it is 1 and the fire key is down as
// well, yet the left key still gives its full push.
TEST(Motion, AStandardPulseSwitchedOnLeavesTheEnginesAlone) {
    Arena a;
    a.p1().LaserType = laser::StandardPulse;
    a.p1().BeamOn = 1;
    a.hold(vk::C);
    a.hold(vk::Z);
    Controls(a.world);
    EXPECT_DOUBLE_EQ(a.p1().Vel, -0.8);
}

}  // namespace
}  // namespace korvane::testing
