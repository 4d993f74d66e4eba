/*
 * Checks what StartRound sets up before a single tick runs: where panels and ships stand, the
 * values and bar scales the players begin with, and what is carried over from the round before.
 * The tests build a SetUpOnly round, call start() and then read the screen model and player
 * states. Fields written ahead of start() show by their value afterwards whether StartRound resets
 * them.
 */
#include "tests/support/script_host.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// Sets the round up and runs no tick, to look at the set-up alone.
struct SetUpOnly : Round {
    using Round::Round;
    void start() {
        // Must be cleared before the call: StartRound otherwise plays the round's ticks before it
        // returns.
        host.runTicks = false;
        StartRound(world);
    }
};

TEST(StartRound, LaysOutPanelsAndShipsByTheEmptySpriteSize) {
    for (auto [W, H] : {std::pair{1280.0f, 800.0f}, std::pair{1920.0f, 1080.0f}, std::pair{839.0f, 600.0f}}) {
        SetUpOnly r(0, 1, W, H);
        r.start();
        BattleModel& m = r.screen();
        EXPECT_FLOAT_EQ(m.Picture8().left, 10);
        EXPECT_FLOAT_EQ(m.Picture8().top, H - 83);
        EXPECT_FLOAT_EQ(m.Picture7().left, W - 251);
        EXPECT_FLOAT_EQ(m.Picture7().top, 10);
        // Reckoned without the 60 pixel wide picture: at W = 1280 the left edge is 1229, so the
        // ship reaches to 1289, 9 pixels past the screen.
        EXPECT_FLOAT_EQ(m.P1().left, W - 51);
        EXPECT_FLOAT_EQ(m.P1().top, H - 170);
        EXPECT_FLOAT_EQ(m.P2().left, 10);
        EXPECT_FLOAT_EQ(m.P2().top, 93);
        // The pictures come after the placing: the corner stays, the size is the picture's.
        EXPECT_EQ(m.P1().picture.name, "Ship2a.bmp");
        EXPECT_EQ(m.P2().picture.name, "Ship1b.bmp");
        EXPECT_FLOAT_EQ(m.P1().width, 60);
        EXPECT_FLOAT_EQ(m.P1().height, 70);
    }
}

TEST(StartRound, ScalesHullAndShieldBoxesAndResetsTheRoundFields) {
    SetUpOnly r(0, 1);
    // Values other than zero, so that a reset can be told from a field left alone.
    r.p1().Heat = 80;
    r.p1().Overload = 3;
    r.p1().Vel = 4;
    r.p1().Cooldown = -12;
    r.p1().HitFlash = 7;
    r.p1().BeamX = 333;
    r.world.game.Cycle = 17;
    r.world.game.Keys[67] = 1;
    r.start();
    EXPECT_EQ(r.p1().Hull, 750);
    EXPECT_EQ(r.p1().ShieldMax, 1500);
    EXPECT_EQ(r.p1().Shield, 1500);
    EXPECT_EQ(r.p2().Hull, 2000);
    EXPECT_EQ(r.p2().ShieldMax, 2500);
    // The scale is the value that fills a bar: with 750 here, a hull of 375 draws half the width.
    EXPECT_FLOAT_EQ(r.screen().Picture8().hull.scale, 750);
    EXPECT_FLOAT_EQ(r.screen().Picture8().shield.scale, 1500);
    EXPECT_FLOAT_EQ(r.screen().Picture7().hull.scale, 2000);
    EXPECT_FLOAT_EQ(r.screen().Picture7().shield.scale, 2500);
    EXPECT_FLOAT_EQ(r.screen().Picture8().heat.scale, 16.65f);
    EXPECT_EQ(r.p1().Heat, 0);
    EXPECT_EQ(r.p1().Overload, 0);
    EXPECT_EQ(r.p1().Vel, 0);
    EXPECT_EQ(r.p1().StartHull, 750);
    EXPECT_EQ(r.p1().BasePower, 5);
    EXPECT_EQ(r.p2().BasePower, 4);
    // Carried over from the round before.
    EXPECT_EQ(r.p1().Cooldown, -12);
    EXPECT_EQ(r.p1().HitFlash, 7);
    EXPECT_EQ(r.p1().BeamX, 333);
    EXPECT_EQ(r.world.game.Cycle, 17);
    EXPECT_EQ(r.world.game.Keys[67], 1);

    EXPECT_EQ(r.screen().backColour, colour::Black);
    EXPECT_TRUE(r.screen().showsStarField);
    // The whole list is compared, so order counts: the old screens close before either timer
    // starts.
    EXPECT_EQ(r.host.screenEvents, (std::vector<std::string>{"close splash and selection", "Timer1 on", "Timer2 on"}));
}

// Setting up fixes the scales but draws no bar, so even the heat bar shows its full width.
TEST(StartRound, BarsShowFullUntilTheFirstStatusTick) {
    SetUpOnly r(0, 0);
    r.start();
    for (StatusPanel* p : {&r.screen().Picture8(), &r.screen().Picture7()}) {
        for (BarBox* box : {&p->hull, &p->shield, &p->heat}) EXPECT_FLOAT_EQ(box->shownBarPixels(), BarBox::kWidth);
        EXPECT_EQ(p->missileCount, "0");
    }
    for (auto& lines : r.screen().lines)
        for (Line& l : lines) {
            EXPECT_FALSE(l.shown);
            EXPECT_EQ(l.colour, colour::LightRed);
        }
}

}  // namespace
}  // namespace korvane::testing
