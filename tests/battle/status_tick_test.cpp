/*
 * Checks the status tick, which regenerates shields, cools heat, floors the missile count, redraws
 * the panels' bars and recolours the laser lines. Most of the tests put values into an Arena, call
 * StatusTick or LaserColours directly and read back the player state and the screen. The last one
 * plays a real round instead, to show at which tick a change of power reaches the lines.
 */
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

TEST(StatusTick, RegeneratesTheShieldWithinItsCapAndFloor) {
    // Regeneration, then the cap, then the floor; the bar shows the shield before all three.
    const struct {
        // A tick adds ten times regen: 400 + 70 = 470, while 450 + 70 = 520 is capped to 500. The
        // floor of -250 comes after the cap and wins over it: -250 + 50 = -200, capped to -400,
        // ends at -250.
        double shield, shieldMax, regen, after, bar;
    } cases[] = {
        {400, 500, 7, 470, 400},  {450, 500, 7, 500, 450},   {500, 500, 7, 500, 500},
        {-600, 500, 7, -250, 0},  {300, 0, 7, 0, 300},       {0, 0, 7, 0, 0},
        {-180, 0, 5, -130, 0},    {20, 0, 5, 0, 20},         {-250, -400, 5, -250, 0},
        {-100, -400, 5, -250, 0},
    };
    for (Side side : kBothSides)
        for (const auto& c : cases) {
            Arena a;
            PlayerState& p = a.player(side);
            BarBox& bar = a.screen().panelOf(side).shield;
            // A scale apart from shieldMax keeps the bar's length independent of the cap, and lets
            // rows with a capacity of 0 draw a bar: 300 gives 300 * 113 / 1000 = 33.9 pixels.
            bar.scale = 1000;
            p.Shield = c.shield;
            p.ShieldMax = c.shieldMax;
            p.Regen = c.regen;
            StatusTick(a.world);
            EXPECT_EQ(p.Shield, c.after) << name(side) << " from " << c.shield << " of " << c.shieldMax;
            EXPECT_FLOAT_EQ(bar.barPixels, static_cast<float>(c.bar * BarBox::kWidth / 1000));
        }
}

TEST(StatusTick, AShieldBelowABurntOutCapacityClimbsToZeroInStepsOfTenPerRegenerator) {
    Arena a;
    a.p1().Shield = -180;
    a.p1().ShieldMax = 0;
    a.p1().Regen = 5;
    std::vector<double> shields;
    for (int i = 0; i < 5; ++i) {
        StatusTick(a.world);
        shields.push_back(a.p1().Shield);
    }
    // The fourth step would reach 20, but the capacity of 0 caps it, and there it stays.
    EXPECT_EQ(shields, (std::vector<double>{-130, -80, -30, 0, 0}));
}

TEST(StatusTick, FloorsMissilesAndHeatAndDrawsTheBarsInBoxUnits) {
    Arena a;  // hull boxes scaled to 750, shield boxes to 1500, heat boxes 16.65
    PlayerState& p1 = a.p1();
    PlayerState& p2 = a.p2();
    p1.Missiles = -1;
    p2.Missiles = 3;
    // 3 - 5 would be -2 and is floored to 0; the other player's 13 - 5 leaves 8. Heat is drawn
    // after the cooling, unlike the shield, whose bar shows the value from before the
    // regeneration.
    p1.Heat = 3;  // heat sinks 5
    p2.Heat = 13;
    p1.Hull = 0;
    p2.Hull = 375;
    p1.Shield = -1;
    p2.Shield = 750;
    StatusTick(a.world);
    StatusPanel& one = a.screen().Picture8();
    StatusPanel& two = a.screen().Picture7();
    EXPECT_EQ(p1.Missiles, 0);
    EXPECT_EQ(one.missileCount, "0");
    EXPECT_EQ(two.missileCount, "3");
    EXPECT_EQ(p1.Heat, 0);
    EXPECT_EQ(p2.Heat, 8);
    EXPECT_EQ(one.heat.shownBarPixels(), 0);
    EXPECT_FLOAT_EQ(two.heat.shownBarPixels(), 8 * 113 / 16.65f);
    EXPECT_EQ(one.hull.shownBarPixels(), 0);
    EXPECT_FLOAT_EQ(two.hull.shownBarPixels(), 113.0f / 2);
    EXPECT_EQ(one.shield.shownBarPixels(), 0);
    EXPECT_FLOAT_EQ(two.shield.shownBarPixels(), 113.0f / 2);
    // A negative hull is drawn as an empty bar too.
    p2.Hull = -40;
    // The first tick left this bar half full, so an empty one now proves that it was redrawn.
    StatusTick(a.world);
    EXPECT_EQ(two.hull.shownBarPixels(), 0);
}

TEST(StatusTick, ABarThatCannotBeDrawnIsSkippedAndTheRestStillRuns) {
    Arena a;
    a.screen().Picture8().shield.scale = 0;  // a ship without shield generators
    // An arbitrary length that no drawing would give: finding it again shows that the bar was left
    // untouched.
    a.screen().Picture8().shield.barPixels = 77;
    a.p1().Shield = 300;
    a.p1().Heat = 20;
    a.p2().Shield = 750;
    StatusTick(a.world);
    EXPECT_EQ(a.screen().Picture8().shield.barPixels, 77);
    EXPECT_FLOAT_EQ(a.screen().Picture7().shield.barPixels, 113.0f / 2);
    EXPECT_FLOAT_EQ(a.screen().Picture8().heat.barPixels, 15 * 113 / 16.65f);
    // The shield itself still regenerates, 300 + 70, although its bar could not be drawn.
    EXPECT_EQ(a.p1().Shield, 370);
}

TEST(LaserColours, EachPlayersLinesTakeTheColourOfTheirPowersBand) {
    const struct {
        double power;
        int colour;
    } cases[] = {{0, colour::Red},          {0.99, colour::Red},        {1, colour::LightRed},
                 {1.999, colour::LightRed}, {2, colour::Yellow},        {3, colour::White},
                 {4, colour::LightBlue},    {4.9, colour::LightBlue},   {5, colour::LightCyan},
                 {19.5, colour::LightCyan}};
    // A band includes its lower bound: 0.99 is still Red and 1 is already LightRed. From 5 upwards
    // the colour stays LightCyan.
    for (const auto& c : cases) {
        Arena a;
        a.p1().Power = c.power;
        // Player 2 keeps one power throughout, so a line coloured by the other player's power
        // would show.
        a.p2().Power = 3;
        LaserColours(a.world);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(a.line(Side::One, i).colour, c.colour) << "power " << c.power << " line " << i;
            EXPECT_EQ(a.line(Side::Two, i).colour, colour::White);
        }
    }
}

TEST(LaserColours, FollowTheOverloadAtTheNextStatusTick) {
    Round r(0, 0);
    r.p1().Power = 4;  // BasePower 4
    r.host.press(vk::G, 35);  // after the first status tick, in tick 30
    std::vector<int> colours;
    // Samples on both sides of the status ticks: the key at 35 changes nothing by 60, where the
    // old colour is still seen, and the new one is there at 61.
    for (int tick : {29, 31, 60, 61}) r.host.at(tick, [&] { colours.push_back(r.screen().lines[0][0].colour); });
    // Ends the round, so that StartRound returns and the samples can be compared.
    r.host.at(61, [&] { r.p2().Hull = 0; });
    StartRound(r.world);
    // The design's red until the first status tick, then the base power's band, then the overload's.
    EXPECT_EQ(colours, (std::vector<int>{colour::LightRed, colour::LightBlue, colour::LightBlue, colour::LightCyan}));
}

}  // namespace
}  // namespace korvane::testing
