#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// The screen changes its resolution mid-round: the panels go to their corners of the new
// area, player 1's row keeps its distance to the bottom edge, and the walls close in.
TEST(FollowDrawingArea, PanelsShipsAndShotsFollowANewSizeOfTheDrawingArea) {
    struct Case {
        float fromW, fromH, toW, toH;
        float p1Left, p2Left;  // where the ships are when the size changes
    };
    const Case cases[] = {
        {1920, 1200, 800, 600, 1849, 10},   // shrunk: player 1 was by the old right wall
        {1920, 1200, 800, 600, 300, 1500},  // shrunk: player 2 beyond the new right wall
        {800, 600, 1600, 1200, 729, 10},    // grown
        {1280, 800, 1280, 800, 600, 600},   // the same size: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH);
        Arena a(0, 1, c.fromW, c.fromH);
        BattleModel& m = a.screen();
        a.ship(Side::One).left = c.p1Left;
        a.ship(Side::Two).left = c.p2Left;
        const float p1FromBottom = c.fromH - a.ship(Side::One).top;
        const float p2Top = a.ship(Side::Two).top;
        Line& pulse1 = a.line(Side::One, 0);
        Line& pulse2 = a.line(Side::Two, 0);
        pulse1 = {c.p1Left, c.fromH - 300, c.p1Left, c.fromH - 276, colour::LightRed, 2, true};
        pulse2 = {c.p2Left, 200, c.p2Left, 224, colour::LightRed, 2, true};
        a.missile(Side::One).top = c.fromH - 400;
        a.missile(Side::Two).top = 300;

        FollowDrawingArea(a.world, c.toW, c.toH);

        EXPECT_FLOAT_EQ(m.W, c.toW);
        EXPECT_FLOAT_EQ(m.H, c.toH);
        EXPECT_FLOAT_EQ(m.Picture8().left, 10);
        EXPECT_FLOAT_EQ(m.Picture8().top, c.toH - 83);
        EXPECT_FLOAT_EQ(m.Picture7().left, c.toW - 251);
        EXPECT_FLOAT_EQ(m.Picture7().top, 10);
        EXPECT_FLOAT_EQ(c.toH - a.ship(Side::One).top, p1FromBottom) << "player 1 keeps to the bottom edge";
        EXPECT_FLOAT_EQ(a.ship(Side::Two).top, p2Top) << "player 2 keeps to the top edge";
        for (Side s : kBothSides) {
            const Sprite& ship = a.ship(s);
            EXPECT_GE(ship.left, 0) << name(s);
            EXPECT_LE(ship.right(), c.toW) << name(s) << " is beyond the right wall";
            EXPECT_LE(ship.bottom(), c.toH) << name(s) << " is below the bottom edge";
        }
        const float expectedP1Left = std::min(c.p1Left, c.toW - a.ship(Side::One).width);
        EXPECT_FLOAT_EQ(a.ship(Side::One).left, expectedP1Left);
        EXPECT_FLOAT_EQ(pulse1.Y1, c.toH - 300) << "player 1's shot keeps its height above the bottom";
        EXPECT_FLOAT_EQ(pulse1.Y2, c.toH - 276);
        EXPECT_FLOAT_EQ(a.missile(Side::One).top, c.toH - 400);
        EXPECT_FLOAT_EQ(pulse2.Y1, 200) << "player 2's shot stays where it is";
        EXPECT_FLOAT_EQ(a.missile(Side::Two).top, 300);
    }
}

// After the change the round plays on inside the new walls.
TEST(FollowDrawingArea, TheNewRightWallStopsAShipFlyingIntoIt) {
    Arena a(0, 1, 1920, 1200);
    FollowDrawingArea(a.world, 800, 600);
    a.hold(vk::X);  // player 1 to the right
    a.ticks(120);
    EXPECT_LE(a.ship(Side::One).right(), 800);
    EXPECT_GE(a.ship(Side::One).right(), 780) << "player 1 never reached the new wall";
}

}  // namespace
}  // namespace korvane::testing
