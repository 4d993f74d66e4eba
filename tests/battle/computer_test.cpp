/*
 * Checks how player 2 steers, aims and fires when VsComputer is 1. A single decision is tested by
 * placing ships, missile or beam by hand and calling ComputerControls once, with the step length
 * as its argument. AIFire and AIAim act as permissions: the tests set them directly, while a
 * running round gets AIFire from the dice. The tests that go through Controls, Tick or StartRound
 * check that the same decisions hold inside the game's own flow.
 */
#include "battle/dice.h"
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// Player 2 in the computer's hands; both ships 60 wide.
struct Computer : Arena {
    Computer() {
        game().VsComputer = 1;
        ship(Side::One).top = 630;
    }
    Sprite& me() { return ship(Side::Two); }
    Sprite& enemy() { return ship(Side::One); }
};

// The step of 8.9 loses its fraction and becomes 8. The two directions differ: from the right the
// ship moves only if a full step fits, so 105 stays and 108 goes to 100, but from the left it
// steps even when that overshoots, so 96 goes to 104.
TEST(Computer, ChasesPlayer1sLeftEdgeByWholeSteps) {
    const struct {
        float me, enemy, after;
    } cases[] = {{105, 100, 105}, {108, 100, 100}, {100, 100, 100}, {50, 100, 58}, {96, 100, 104}, {300, 100, 292}};
    for (const auto& c : cases) {
        Computer a;
        a.me().left = c.me;
        a.enemy().left = c.enemy;
        ComputerControls(a.world, 8.9);
        EXPECT_EQ(a.me().left, c.after) << "from " << c.me << " towards " << c.enemy;
        EXPECT_EQ(a.p2().Vel, 0);
    }
}

TEST(Computer, DodgesPlayer1sMissileWhileItFlies) {
    const struct {
        float me, missile, after;
    } cases[] = {{280, 300, 272}, {280, 250, 288}, {280, 280, 280}};
    for (const auto& c : cases) {
        Computer a;
        a.me().left = c.me;
        // A ship at 800 would draw the chase right to 288. Ending at 272 or 280 instead shows that
        // a flying missile replaces the chase, even when the missile is level and no dodge is
        // made.
        a.enemy().left = 800;
        a.missile(Side::One).shown = true;
        a.missile(Side::One).left = c.missile;
        ComputerControls(a.world, 8);
        EXPECT_EQ(a.me().left, c.after) << "missile at " << c.missile;
    }
}

TEST(Computer, AVeryHotShipTakesStepsOfNothing) {
    Computer a;
    a.me().left = 300;
    // The thrust of 0.8 is cut down to a step of 0, so heat alone can pin the ship. Player 1 is
    // still at its start far to the right, which is why the step of 1 leads to 301.
    a.p2().Heat = 500;  // effective thrust 0.8
    Controls(a.world);
    EXPECT_EQ(a.me().left, 300);
    a.p2().Heat = 400;  // exactly 1
    Controls(a.world);
    EXPECT_EQ(a.me().left, 301);
}

// At 235 the widened left side is 235 - 75 = 160, exactly player 1's right edge; at -35 the
// widened right side is -35 + 60 + 75 = 100, its left edge. On those lines the beam keeps its
// state. Half a pixel nearer switches it on, half a pixel farther switches it off.
TEST(Computer, SwitchesItsBeamByTheDistanceAndKeepsItExactlyAt75) {
    // Player 1 at x 100 (to 160); player 2, 60 wide, widened by 75 on each side. Switching
    // off also ends the beam's sound period.
    const struct {
        float me;
        double before, after, sound;
    } cases[] = {{235, 0, 0, 1},     {235, 1, 1, 1},     {234.5f, 0, 1, 1}, {235.5f, 1, 0, 0},
                 {-35, 1, 1, 1},     {-35, 0, 0, 1},     {-34.5f, 0, 1, 1}, {-35.5f, 1, 0, 0},
                 {-35.5f, 0, 0, 0}};
    for (double type : {laser::Beam, laser::StandardPulse})
        for (const auto& c : cases) {
            Computer a;
            a.game().AIFire = 1;
            PlayerState& p = a.p2();
            p.LaserType = type;
            p.BeamOn = c.before;
            p.BeamSnd = 1;
            a.enemy().left = 100;
            a.me().left = c.me;
            // A step of 0 keeps the chase from shifting the ship off the boundary under test.
            ComputerControls(a.world, 0);
            EXPECT_EQ(p.BeamOn, c.after) << "type " << type << " at " << c.me << " from " << c.before;
            EXPECT_EQ(p.BeamSnd, c.sound);
        }
    // In a second it may not fire, the beam stays as it is.
    Computer a;
    a.p2().LaserType = laser::Beam;
    a.p2().BeamOn = 1;
    // Out of reach of player 1, at 1229: 1000 + 60 + 75 = 1135. With fire allowed the beam would
    // go off here.
    a.me().left = 1000;
    ComputerControls(a.world, 0);
    EXPECT_EQ(a.p2().BeamOn, 1);
}

TEST(Computer, FiresPulsesAndMissilesWithin30PixelsInSecondsItMayFire) {
    const struct {
        float me;
        double aiFire;
        bool fires;
    } cases[] = {{100, 1, true}, {189.5f, 1, true}, {190, 1, false}, {10.5f, 1, true}, {10, 1, false}, {100, 0, false}};
    for (const auto& c : cases) {
        Computer a;  // ultra-pulse laser
        a.game().AIFire = c.aiFire;
        a.enemy().left = 100;
        a.me().left = c.me;
        ComputerControls(a.world, 0);
        EXPECT_EQ(a.line(Side::Two, 0).shown, c.fires) << "at " << c.me << " dice " << c.aiFire;
        EXPECT_EQ(a.missile(Side::Two).shown, c.fires);
        EXPECT_EQ(a.p2().Missiles, c.fires ? 3 : 4);
    }
    // No laser at all: it still launches its missiles.
    Computer a;
    a.game().AIFire = 1;
    a.p2().LaserType = laser::None;
    a.enemy().left = a.me().left;
    ComputerControls(a.world, 0);
    EXPECT_TRUE(a.missile(Side::Two).shown);
    EXPECT_FALSE(a.line(Side::Two, 0).shown);
}

TEST(Computer, SteersAnOnBeamTowardsPlayer1sCentreAndHoldsItsShipStill) {
    // Player 1's centre is at 130; the far end where BLaser2 last drew it.
    const struct {
        float farEnd;
        double aiAim, beamOn, beamX;
    } cases[] = {{200, 1, 1, 490}, {100, 1, 1, 510}, {130, 1, 1, 500}, {200, 0, 1, 500}, {200, 1, 0, 500}};
    for (const auto& c : cases) {
        Computer a;
        PlayerState& p = a.p2();
        p.LaserType = laser::Beam;
        p.BeamOn = c.beamOn;
        p.BeamX = 500;
        a.game().AIAim = c.aiAim;
        a.enemy().left = 100;
        a.me().left = 400;
        // Steering compares this drawn end, not BeamX, with the centre: 200 lies right of 130, so
        // BeamX drops by 10 to 490. It is set by hand because no laser routine runs before the
        // call.
        a.line(Side::Two, kBeamLine).X1 = c.farEnd;
        ComputerControls(a.world, 8);
        EXPECT_EQ(p.BeamX, c.beamX) << "far end " << c.farEnd << " dice " << c.aiAim << " beam " << c.beamOn;
        EXPECT_EQ(a.me().left, c.beamOn == 1 ? 400 : 392);
    }
}

TEST(Computer, Player2sKeysDoNothingWhileTheComputerPlays) {
    Computer a;
    // The ships are also lined up for firing, so the full missile count relies on no dice roll
    // having allowed fire yet.
    a.me().left = a.enemy().left;  // nothing to chase
    for (int key : {vk::Left, vk::Right, vk::Up, vk::Down, vk::End}) a.hold(key);
    for (int t = 0; t < 10; ++t) a.tick();
    EXPECT_EQ(a.p2().Vel, 0);
    EXPECT_EQ(a.me().left, a.enemy().left);
    EXPECT_EQ(a.p2().Overload, 0);
    EXPECT_EQ(a.p2().Missiles, 4);
    EXPECT_EQ(a.p2().Heat, 0);
    EXPECT_TRUE(a.host.sounds.empty());
}

TEST(Computer, HoldsFireInTheFirstRoundUntilTheFirstRollOfTheDice) {
    // Find a time of day whose roll lets it fire, and set the clock to it at the first roll.
    double firing = 50000;
    while (ThrowDice(DiceSeed(firing)).a == 4) firing += 0.001;
    Round r(0, 0);
    r.world.game.VsComputer = 1;
    // Lined up from the first tick, so that nothing but the dice holds fire back.
    r.host.at(1, [&] { r.screen().P2().left = r.screen().P1().left; });
    r.host.at(60, [&] { r.host.clock = firing; });  // before the tick's Timer2
    int firstShot = 0;
    for (int t = 1; t <= 70; ++t)
        r.host.at(t, [&, t] {
            // These actions run before their tick's work, so heat first seen at tick 61 was made
            // in tick 60; hence t - 1.
            if (firstShot == 0 && r.p2().Heat > 0) firstShot = t - 1;
        });
    // Ends the round, as StartRound does not return while both hulls are above zero.
    r.host.at(70, [&] { r.p1().Hull = 0; });
    StartRound(r.world);
    EXPECT_EQ(firstShot, 60);
    EXPECT_EQ(r.world.game.AIFire, 1);
}

}  // namespace
}  // namespace korvane::testing
