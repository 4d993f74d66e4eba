#include "fleet/selection.h"
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

// The order of a tick's steps, seen through what each step leaves for the next.
TEST(TickOrder, PulsesMoveBeforeMissilesAndPlayer1sBeforePlayer2s) {
    // Player 1's pulse knocks the shield down, so player 1's missile in the same tick hits the hull.
    Arena a;
    PlayerState& t = a.p2();
    t.Shield = 100;
    a.line(Side::One, 0) = {40, 150, 40, 250, colour::LightRed, 2, true};
    a.missile(Side::One) = a.ship(Side::Two);
    a.missile(Side::One).width = 10;
    a.missile(Side::One).height = 20;
    a.missile(Side::One).left = 35;
    a.missile(Side::One).top = 130;
    a.tick();
    EXPECT_EQ(t.Shield, 100 - 1500);
    EXPECT_EQ(t.Hull, 750 - 1500);
    EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"shHit.Wav", "Hit.Wav", "Hit.wav"}));
}

TEST(TickOrder, DamageFramesComeBetweenTheMissilesAndTheBeams) {
    // A missile's flash is counted once in its own tick; a standard pulse's is not.
    Arena a(1, 0);
    a.ship(Side::Two).left = 1229;
    a.hold(vk::C);  // player 1's standard pulse, window 0 to 4
    a.game().Cycle = 0;
    a.p1().BeamX = a.ship(Side::One).centreX();  // where the tick before would have left it
    a.tick();
    EXPECT_EQ(a.p2().HitFlash, 20);
    Arena b;
    b.missile(Side::One) = {35, 130, 10, 20, true, {}};
    b.tick();
    EXPECT_EQ(b.p2().HitFlash, 29);
}

TEST(TickOrder, TheBeamsSeeTheCycleThePreviousTickLeft) {
    // Player 1's window is 0 to 4 and player 2's 10 to 14, as Cycle stood at the tick's start.
    const struct {
        double cycle;
        bool line1, line2;
    } cases[] = {{29, false, false}, {0, true, false}, {4, true, false}, {5, false, false},
                 {9, false, false},  {10, false, true}, {14, false, true}, {15, false, false}};
    for (const auto& c : cases) {
        Arena a(1, 1);
        a.ship(Side::One).left = 600;  // out of each other's way
        a.hold(vk::C);
        a.hold(vk::Up);
        a.game().Cycle = c.cycle;
        a.tick();
        EXPECT_EQ(a.line(Side::One, kBeamLine).shown, c.line1) << "cycle " << c.cycle;
        EXPECT_EQ(a.line(Side::Two, kBeamLine).shown, c.line2) << "cycle " << c.cycle;
    }
}

TEST(TickOrder, TheOverloadStepRunsAfterTheDestruction) {
    // Burn-out falls in the very tick player 2's ship is destroyed.
    Round r(0, 0);
    r.host.at(1, [&] { r.p1().Overload = 15 - 0.0125 / 2; });
    r.host.at(1, [&] { r.p2().Hull = 0; });
    StartRound(r.world);
    EXPECT_EQ(r.host.ticks, 1);
    EXPECT_EQ(r.host.sounds, (std::vector<std::string>{"Hit.wav", "ShHit2.wav"}));
    EXPECT_EQ(r.p1().ShieldMax, 0);
}

// Player 1 sits against the left wall over player 2's ship, firing pulses and missiles,
// until player 2 has lost both ships; the selection screen is made and activated after
// each round as the game does it.
TEST(GameFlow, Player1DestroysBothOfPlayer2sShipsAndTheGameIsOver) {
    Round r(0, 0);
    SelectionModel selection;
    int selections = 0;
    r.host.onShowSelection = [&] {
        ++selections;
        EXPECT_TRUE(r.world.destructionRunning);
        selection = SelectionModel{};
        CreateSelection(r.world, selection, fakePicture);
        ActivateSelection(r.world, selection, fakePicture);
    };
    for (int key : {vk::Z, vk::C, vk::F}) r.host.press(key, 1);

    StartRound(r.world);
    EXPECT_FALSE(r.host.timedOut);
    EXPECT_EQ(selections, 1);
    EXPECT_GT(r.p1().Hull, 0);
    EXPECT_EQ(r.world.game.Lost2, (std::array<double, 26>{1}));
    EXPECT_EQ(r.world.game.Lost1, (std::array<double, 26>{}));
    EXPECT_TRUE(selection.playEnabled);
    EXPECT_EQ(r.p1().ShipIdx, 0);
    EXPECT_EQ(r.p2().ShipIdx, 1);  // the shuttle is player 2's last ship
    EXPECT_FALSE(r.world.destructionRunning);

    // Play! again with the keys still held: a new battle screen and a new round.
    r.relaunch(static_cast<int>(r.p1().ShipIdx), static_cast<int>(r.p2().ShipIdx));
    EXPECT_FALSE(r.screen().closed);
    StartRound(r.world);
    EXPECT_FALSE(r.host.timedOut);
    EXPECT_EQ(selections, 2);
    EXPECT_GT(r.p1().Hull, 0);
    EXPECT_EQ(r.world.game.Lost2, (std::array<double, 26>{1, 1}));
    EXPECT_EQ(r.world.game.Lost1, (std::array<double, 26>{}));

    EXPECT_TRUE(selection.panel[1].crossShown);
    EXPECT_FALSE(selection.panel[1].nextEnabled);
    EXPECT_FALSE(selection.panel[0].crossShown);
    EXPECT_FALSE(selection.playEnabled);
    EXPECT_EQ(r.p2().ShipIdx, -1);
}

}  // namespace
}  // namespace korvane::testing
