/*
 * Follows the pulse from launch to hit, partly by calling the firing, moving and hit routines
 * directly and partly through whole ticks with a key held. A launch depends on the player's
 * Cooldown and Heat and takes one of that player's few lines; moving steps each shown line and
 * ends it at the target or past the screen's edge. A hit changes the target's Shield, Hull,
 * ShieldMax and Heat, and that Heat in turn decides whether the target may fire. Each case starts
 * from a fresh arena, so no state carries over between cases.
 */
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// Adds the shown flags as 0 or 1, which gives the number of pulses in flight.
int shownPulses(Arena& a, Side s) {
    int n = 0;
    for (int i = 0; i < kPulseLines; ++i) n += a.line(s, i).shown;
    return n;
}

// The heat is tested before the shot adds its 5, so a launch at exactly 100 goes through and
// leaves 105. A refusal for cooldown or heat must leave both values as they were, and a launch
// makes no sound.
TEST(PulseLaser, FiresOnlyWithTheCooldownRunOutAndTheHeatAt100OrLess) {
    const struct {
        double cooldown, heat;
        bool fires;
    } cases[] = {{0, 0, true}, {-40, 0, true}, {0.5, 0, false}, {1, 0, false},
                 {0, 100, true}, {0, 100.001, false}};
    for (Side side : kBothSides)
        for (const auto& c : cases) {
            Arena a;
            PlayerState& p = a.player(side);
            p.Cooldown = c.cooldown;
            p.Heat = c.heat;
            FireUP(a.world, side);
            EXPECT_EQ(shownPulses(a, side), c.fires ? 1 : 0) << name(side) << " cooldown " << c.cooldown << " heat " << c.heat;
            EXPECT_EQ(p.Cooldown, c.fires ? 7 : c.cooldown);
            EXPECT_EQ(p.Heat, c.fires ? c.heat + 5 : c.heat);
            EXPECT_TRUE(a.host.sounds.empty());
        }
}

TEST(PulseLaser, AHeldKeyLaunchesOnePulseEverySevenTicks) {
    const struct {
        Side side;
        int key;
    } players[] = {{Side::One, vk::C}, {Side::Two, vk::Up}};
    for (const auto& pl : players) {
        Arena a;
        a.player(pl.side).Cooldown = 0;
        a.hold(pl.key);
        std::vector<int> shots;
        for (int t = 1; t <= 22; ++t) {
            const double heat = a.player(pl.side).Heat;
            a.tick();
            // A change in Heat marks a launch, since it holds still on the other ticks. The shot
            // on tick 1 sets Cooldown to 7, and the count-downs of ticks 2 to 8 bring it to 0 in
            // time for the shot on tick 8.
            if (a.player(pl.side).Heat != heat) shots.push_back(t);
        }
        EXPECT_EQ(shots, (std::vector<int>{1, 8, 15, 22})) << name(pl.side);
    }
}

TEST(PulseLaser, FourLinesInFlightAtMostAndARefusedShotStillCosts) {
    Arena a;
    PlayerState& p = a.p1();
    for (int i = 0; i < 4; ++i) {
        p.Cooldown = 0;
        FireUP1(a.world);
    }
    EXPECT_EQ(shownPulses(a, Side::One), 4);
    EXPECT_EQ(p.Heat, 20);

    // With the cooldown cleared again and the heat at only 20, the lack of a free line is all that
    // can stop this shot.
    p.Cooldown = 0;
    FireUP1(a.world);
    EXPECT_EQ(shownPulses(a, Side::One), 4);
    EXPECT_EQ(p.Cooldown, 7);
    EXPECT_EQ(p.Heat, 25);

    // The first free line in order takes the next shot, placed anew.
    a.line(Side::One, 2).shown = false;
    // A stale position, so that the 555 below proves the line was placed anew and not merely shown
    // again.
    a.line(Side::One, 2).Y1 = -500;
    p.Cooldown = 0;
    FireUP1(a.world);
    EXPECT_TRUE(a.line(Side::One, 2).shown);
    EXPECT_EQ(a.line(Side::One, 2).Y1, 555);
}

// The x is the ship's middle, 1229 + 30 = 1259 and 10 + 30 = 40, and the pulse is 100 long.
TEST(PulseLaser, APulseStartsAtTheNoseAndFliesFiftyPixelsATickFromItsFirstTick) {
    // Player 1 at (1229, 630) and player 2 at (10, 93), both 60 x 70.
    const struct {
        Side side;
        float x, y1, y2, step;
    } cases[] = {{Side::One, 1259, 555, 655, -50}, {Side::Two, 40, 138, 238, +50}};
    for (const auto& c : cases) {
        Arena a;
        FireUP(a.world, c.side);
        const Line& l = a.line(c.side, 0);
        EXPECT_EQ(l.X1, c.x) << name(c.side);
        EXPECT_EQ(l.X2, c.x);
        EXPECT_EQ(l.Y1, c.y1);
        EXPECT_EQ(l.Y2, c.y2);
        a.hold(c.side == Side::One ? vk::C : vk::Up);
        a.player(c.side).Cooldown = 1;  // the tick's count-down lets the held key fire again
        a.line(c.side, 0).shown = false;
        a.tick();
        EXPECT_EQ(l.Y1, c.y1 + c.step);
        EXPECT_EQ(l.Y2, c.y2 + c.step);
    }
}

// Both directions are judged by Y2, the trailing end of a pulse going up and the leading end of
// one going down. It runs 50, 0, -50 for player 1 and 750, 800, 850 for player 2; resting exactly
// on the limit still counts as on the screen. At x 600 neither pulse can meet a ship.
TEST(PulseLaser, Player1sPulseLeavesWhollyAbovePlayer2sAsItsLeadingEndPassesTheBottom) {
    Arena a;
    Line& up = a.line(Side::One, 0);
    up = {600, -50, 600, 50, colour::LightRed, 2, true};
    Line& down = a.line(Side::Two, 0);
    down = {600, 650, 600, 750, colour::LightRed, 2, true};
    MoveUP1(a.world);
    MoveUP2(a.world);
    EXPECT_TRUE(up.shown);    // Y2 exactly 0
    EXPECT_TRUE(down.shown);  // Y2 exactly H
    MoveUP1(a.world);
    MoveUP2(a.world);
    EXPECT_FALSE(up.shown);
    EXPECT_FALSE(down.shown);
    EXPECT_EQ(down.Y1, 750);  // most of it still on the screen
}

TEST(PulseLaser, HitsOnlyStrictlyInsideTheTargetsEdges) {
    // Player 2's ship spans x 10 to 70 and y 93 to 163; the pulse is placed one step below
    // where it is tested.
    const struct {
        float x, y1;
        bool hits;
    } cases[] = {{40, 62, true},   {10, 62, false}, {70, 62, false}, {10.5f, 62, true}, {69.5f, 62, true},
                 {40, 163, false}, {40, 162.5f, true}, {40, -7, false}, {40, -6.5f, true}};
    for (const auto& c : cases) {
        Arena a;
        a.line(Side::One, 1) = {c.x, c.y1 + 50, c.x, c.y1 + 150, colour::LightRed, 2, true};
        MoveUP1(a.world);
        // A flash of 20 is the mark of a pulse hit. At y1 -6.5 the lower end is at 93.5, just
        // inside the top edge at 93; at -7 it only touches the edge and misses.
        EXPECT_EQ(a.p2().HitFlash == 20, c.hits) << "x " << c.x << " y1 " << c.y1;
        EXPECT_EQ(a.line(Side::One, 1).shown, !c.hits);
    }
}

// The first hit takes the shield from 0 further down, so the later two find it down as well and
// each costs 225 hull, leaving 75.
TEST(PulseLaser, EveryPulseThatHitsInATickCounts) {
    Arena a;
    a.p2().Shield = 0;
    for (int i = 0; i < 3; ++i) a.line(Side::One, i) = {40, 150, 40, 250, colour::LightRed, 2, true};
    MoveUP1(a.world);
    EXPECT_EQ(shownPulses(a, Side::One), 0);
    EXPECT_EQ(a.p2().Hull, 750 - 3 * 225);
    EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"Hit.Wav", "Hit.Wav", "Hit.Wav"}));
}

TEST(PulseLaser, AHitOnADownShieldTakesHullAndCapacity) {
    // Both players have Power 5 here; player 1's pulse takes 45 x P off the hull, player 2's 40 x P.
    const struct {
        Side shooter;
        double hull;
    } cases[] = {{Side::One, 750 - 225}, {Side::Two, 750 - 200}};
    for (const auto& c : cases) {
        Arena a;
        PlayerState& t = a.player(opponent(c.shooter));
        const PictureId before = a.ship(opponent(c.shooter)).picture;
        t.Shield = 0;  // exactly 0 is down
        t.Heat = 10;
        UPhit(a.world, c.shooter);
        EXPECT_EQ(t.HitFlash, 20) << name(c.shooter);
        EXPECT_EQ(t.Shield, -1250);
        EXPECT_EQ(t.Hull, c.hull);
        EXPECT_EQ(t.ShieldMax, 1500 - 250);
        EXPECT_EQ(t.Heat, 12.5);
        EXPECT_EQ(a.ship(opponent(c.shooter)).picture, before);
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"Hit.Wav"}));
    }
}

// The shield as it stood before the hit decides the branch: 100 counts as up, so the full 1500
// comes off it and none of the excess reaches the hull. The second hit finds -1400, which is down,
// and takes the other branch, with 1250 off the shield and hull lost too.
TEST(PulseLaser, AHitOnAShieldThatIsUpSparesTheHullHoweverFarTheShieldFalls) {
    for (Side shooter : kBothSides) {
        Arena a;
        const Side victim = opponent(shooter);
        PlayerState& t = a.player(victim);
        t.Shield = 100;
        UPhit(a.world, shooter);
        EXPECT_EQ(t.Shield, -1400) << name(shooter);
        EXPECT_EQ(t.Hull, 750);
        EXPECT_EQ(t.ShieldMax, 1500);
        EXPECT_EQ(t.Heat, 3.75);
        EXPECT_EQ(a.ship(victim).picture, a.screen().shieldHit[index(victim)]);
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"shHit.Wav"}));
        UPhit(a.world, shooter);
        EXPECT_LT(t.Hull, 750);
        EXPECT_EQ(t.Shield, -1400 - 1250);
    }
}

TEST(PulseLaser, HitsHeatTheTargetsLaserUntilItCannotFire) {
    Arena a;
    a.p2().Shield = 0;
    a.p2().Heat = 98;
    UPhit(a.world, Side::One);  // +2.5
    // Clears the cooldown so that only the heat, 98 + 2.5 = 100.5, can refuse the shot.
    a.p2().Cooldown = 0;
    FireUP2(a.world);
    EXPECT_EQ(shownPulses(a, Side::Two), 0);
}

}  // namespace
}  // namespace korvane::testing
