#include "tests/battle/arena.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane::testing {
namespace {

constexpr int kMissileKey[2] = {vk::F, vk::Down};

TEST(Missiles, ALaunchCentresTheMissileOnTheShipAndPlaysFire) {
    // Player 1's rests on its nose; player 2's starts over its own ship's top.
    const struct {
        Side side;
        float left, top;
    } cases[] = {{Side::One, 1229 + 30 - 5, 630 - 20}, {Side::Two, 10 + 30 - 5, 93}};
    for (const auto& c : cases) {
        Arena a;
        FireMis(a.world, c.side);
        EXPECT_TRUE(a.missile(c.side).shown) << name(c.side);
        EXPECT_EQ(a.missile(c.side).left, c.left);
        EXPECT_EQ(a.missile(c.side).top, c.top);
        EXPECT_EQ(a.player(c.side).Missiles, 3);
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"Fire.Wav"}));
        // One in flight: a second launch changes nothing.
        a.missile(c.side).top = 400;
        FireMis(a.world, c.side);
        EXPECT_EQ(a.player(c.side).Missiles, 3);
        EXPECT_EQ(a.missile(c.side).top, 400);
        EXPECT_EQ(a.host.sounds.size(), 1u);
    }
}

TEST(Missiles, TheKeyLaunchesOnlyWithMissilesLeftAndTheNextOneAfterTheLastHasGone) {
    for (Side side : kBothSides) {
        Arena a;
        PlayerState& p = a.player(side);
        p.Missiles = 0;
        a.hold(kMissileKey[index(side)]);
        a.tick();
        EXPECT_FALSE(a.missile(side).shown) << name(side);
        EXPECT_EQ(p.Missiles, 0);

        p.Missiles = 2;
        a.ship(opponent(side)).left = 600;  // out of the way
        a.tick();
        EXPECT_TRUE(a.missile(side).shown);
        EXPECT_EQ(p.Missiles, 1);
        int t = 1;
        while (a.missile(side).shown && t < 100) {
            a.tick();
            ++t;
        }
        // The tick that hides it is followed by the next launch.
        EXPECT_EQ(p.Missiles, 1);
        a.tick();
        EXPECT_TRUE(a.missile(side).shown);
        EXPECT_EQ(p.Missiles, 0);
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"Fire.Wav", "Fire.Wav"}));
    }
}

TEST(Missiles, FlyFifteenPixelsATickAndHomeSidewaysOnlyWhileWhollyToOneSide) {
    // Player 2's ship spans x 10 to 70; player 1's missile is 10 wide.
    const struct {
        float left, after;
    } cases[] = {{71, 67}, {70, 70}, {40, 40}, {0, 0}, {-1, 3}};
    for (const auto& c : cases) {
        Arena a;
        Sprite& m = a.missile(Side::One);
        m.shown = true;
        m.left = c.left;
        m.top = 500;
        MoveMis1(a.world);
        EXPECT_EQ(m.top, 485);
        EXPECT_EQ(m.left, c.after) << "from " << c.left;
    }
    // Player 2's missile homes on player 1's ship (x 1229 to 1289) while flying down,
    // and keeps drifting after it has passed the ship.
    Arena a;
    Sprite& m = a.missile(Side::Two);
    m.shown = true;
    m.left = 1100;
    m.top = 720;
    for (int t = 1; t <= 3; ++t) {
        MoveMis2(a.world);
        EXPECT_EQ(m.top, 720 + 15 * t);
        EXPECT_EQ(m.left, 1100 + 4 * t);
    }
}

TEST(Missiles, LeaveTheScreenOnceWhollyOffIt) {
    Arena a;
    a.ship(Side::One).left = 600;
    a.ship(Side::Two).left = 600;
    Sprite& up = a.missile(Side::One);
    Sprite& down = a.missile(Side::Two);
    up.shown = down.shown = true;
    up.left = down.left = 100;
    up.top = -5;  // bottom edge 15, then 0
    down.top = 770;  // top edge 785, then 800
    MoveMis1(a.world);
    MoveMis2(a.world);
    EXPECT_FALSE(up.shown);
    EXPECT_TRUE(down.shown);
    MoveMis2(a.world);
    EXPECT_FALSE(down.shown);
    EXPECT_TRUE(a.host.sounds.empty());
}

TEST(Missiles, HitOnlyWhenTheyOverlapTheTargetStrictly) {
    // Player 2's ship spans x 10 to 70 and y 93 to 163; the missile is 10 x 20 and is
    // tested after its 15-pixel step up.
    const struct {
        float left, top;
        bool hits;
    } cases[] = {{30, 140, true}, {60, 140, true},  {70, 140, false}, {0, 140, false},  {0.5f, 140, true},
                 {30, 163, false}, {30, 162, true}, {30, 73, false},  {30, 73.5f, true}};
    for (const auto& c : cases) {
        Arena a;
        Sprite& m = a.missile(Side::One);
        m.shown = true;
        m.left = c.left;
        m.top = c.top + 15;
        MoveMis1(a.world);
        EXPECT_EQ(a.p2().HitFlash == 30, c.hits) << "at " << c.left << ", " << c.top;
        EXPECT_EQ(m.shown, !c.hits);
    }
}

TEST(Missiles, DoFixedDamageByTheShieldBeforeTheHit) {
    const struct {
        double shield, shieldAfter, hull, shieldMax;
        bool shieldPicture;
    } cases[] = {{0, 0, 750 - 1500, 1500 - 150, false},
                 {-30, -30, 750 - 1500, 1500 - 150, false},
                 {400, -600, 650, 1500, true}};
    for (Side shooter : kBothSides)
        for (const auto& c : cases) {
            Arena a;
            const Side victim = opponent(shooter);
            PlayerState& t = a.player(victim);
            const PictureId ship = a.ship(victim).picture;
            t.Shield = c.shield;
            a.missile(shooter).shown = true;
            MisHit(a.world, shooter);
            EXPECT_FALSE(a.missile(shooter).shown);
            EXPECT_EQ(t.HitFlash, 30);
            EXPECT_EQ(t.Shield, c.shieldAfter) << name(shooter) << " on shield " << c.shield;
            EXPECT_EQ(t.Hull, c.hull);
            EXPECT_EQ(t.ShieldMax, c.shieldMax);
            EXPECT_EQ(t.Heat, 0);
            EXPECT_EQ(a.ship(victim).picture, c.shieldPicture ? a.screen().shieldHit[index(victim)] : ship);
            EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"Hit.Wav"}));
        }
}

TEST(Missiles, LeaveTheFieldsTheyDoNotTouchExactlyAsTheyStood) {
    // A negative zero tells a field left alone from one that had 0 added to it.
    for (Side shooter : kBothSides)
        for (double shield : {-0.0, 400.0}) {
            Arena a;
            PlayerState& t = a.player(opponent(shooter));
            t.Shield = shield;
            t.Heat = -0.0;
            a.missile(shooter).shown = true;
            MisHit(a.world, shooter);
            EXPECT_TRUE(std::signbit(t.Heat)) << name(shooter) << " on shield " << shield;
            if (shield <= 0) {
                EXPECT_TRUE(std::signbit(t.Shield)) << name(shooter);
            }
        }
}

TEST(Missiles, BothCanHitInOneTickPlayer1sFirst) {
    Arena a;
    a.ship(Side::Two).left = 1229;  // straight above player 1
    FireMis1(a.world);
    FireMis2(a.world);
    a.missile(Side::One).top = 165;  // just below player 2's ship
    a.missile(Side::Two).top = 600;  // just above player 1's
    std::vector<std::pair<double, double>> flashesAtEachHit;
    a.host.onSound = [&](std::string_view) { flashesAtEachHit.emplace_back(a.p1().HitFlash, a.p2().HitFlash); };
    a.tick();
    // The sounds come at the end of each hit; the tick's ShowDamage then counts both down.
    EXPECT_EQ(flashesAtEachHit, (std::vector<std::pair<double, double>>{{0, 30}, {30, 30}}));
    EXPECT_EQ(a.p1().HitFlash, 29);
    EXPECT_EQ(a.p2().HitFlash, 29);
    EXPECT_FALSE(a.missile(Side::One).shown);
    EXPECT_FALSE(a.missile(Side::Two).shown);
}

}  // namespace
}  // namespace korvane::testing
