/*
 * Drives the rules of the ship selection without a window: creation, activation, steps, the info
 * refresh and the computer toggle work on a SelectionModel and the world's player state. SetUp
 * runs the creation, and the tests call the rest in the order they need, since an activation
 * chooses both players' ships afresh. Picture names are noted in loads and sounds in host.sounds,
 * so the tests see what was asked for as well as the resulting model.
 */
#include "common/picture_error.h"
#include "fleet/selection.h"
#include "tests/support/script_host.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

struct Selection : ::testing::Test {
    World world;
    ScriptHost host{world};
    SelectionModel screen;
    std::vector<std::string> loads;
    PictureSource load = [this](std::string_view name) {
        loads.emplace_back(name);
        return fakePicture(name);
    };
    void SetUp() override { CreateSelection(world, screen, load); }
    std::vector<std::string> row(Side side) { return {screen.panel[index(side)].info.begin(), screen.panel[index(side)].info.end()}; }
};

TEST_F(Selection, CreationLoadsEntryZeroForBothAndTheRefreshFillsTheLabels) {
    EXPECT_EQ(loads, (std::vector<std::string>{"Ship2a.bmp", "Ship2b.bmp"}));
    EXPECT_EQ(world.game.MaxShip, 1);
    EXPECT_EQ(screen.panel[0].info[0], "");
    ActivateSelection(world, screen, load);
    RefreshInfo(world, screen);
    const std::vector<std::string> expected = {"Light attack Craft", "75", "6", "5", "15", "7", "5", "4", "Ultra Palse Laser"};
    EXPECT_EQ(row(Side::One), expected);
    EXPECT_EQ(row(Side::Two), expected);
    // Centred in the 113 x 81 box by the picture's size (60 x 70 here).
    EXPECT_FLOAT_EQ(screen.panel[0].choiceLeft, 113.0f / 2 - 30);
    EXPECT_FLOAT_EQ(screen.panel[0].choiceTop, 81.0f / 2 - 35);
}

TEST_F(Selection, StepsWrapAroundAndPlayTheShipsSound) {
    ActivateSelection(world, screen, load);
    // From entry 0 of two (MaxShip is 1), -1 wraps to entry 1, and the +1 after it wraps back to
    // 0.
    StepChoice(world, screen, Side::One, -1, load);
    EXPECT_EQ(world.P1state().ShipIdx, 1);
    EXPECT_EQ(screen.panel[0].choice.name, "Ship1a.bmp");
    StepChoice(world, screen, Side::One, +1, load);
    EXPECT_EQ(world.P1state().ShipIdx, 0);
    StepChoice(world, screen, Side::Two, +1, load);
    EXPECT_EQ(world.P2state().ShipIdx, 1);
    EXPECT_EQ(screen.panel[1].choice.name, "Ship1b.bmp");
    // One sound for each step, that of the entry arrived at: entry 1 plays Ship1.Wav and entry 0
    // plays Ship2.Wav.
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"Ship1.Wav", "Ship2.Wav", "Ship1.Wav"}));
    RefreshInfo(world, screen);
    EXPECT_EQ(row(Side::Two), (std::vector<std::string>{"The Shuttle", "200", "15", "4", "25", "5", "3", "8", "Std. Palse Laser"}));
}

TEST_F(Selection, ActivationChoosesFirstAvailableShipsAndSkipsLostOnes) {
    world.game.Lost1[0] = 1;
    StepChoice(world, screen, Side::Two, +1, load);  // a choice made before activation is not kept
    ActivateSelection(world, screen, load);
    EXPECT_EQ(world.P1state().ShipIdx, 1);
    EXPECT_EQ(world.P2state().ShipIdx, 0);
    host.sounds.clear();
    // With entry 0 lost, a step in either direction passes over it and lands on entry 1 again; it
    // still counts as a step and plays the sound.
    for (int direction : {+1, -1, +1}) {
        StepChoice(world, screen, Side::One, direction, load);
        EXPECT_EQ(world.P1state().ShipIdx, 1);
    }
    EXPECT_EQ(host.sounds, (std::vector<std::string>(3, "Ship1.Wav")));
    EXPECT_TRUE(screen.playEnabled);
}

TEST_F(Selection, APlayerWithoutShipsIsCrossedOutAndNeverIndexesTheCatalogue) {
    world.game.Lost2 = {};
    // Both entries of the catalogue are lost, which leaves -1 as the choice, a value that must not
    // reach a catalogue lookup.
    world.game.Lost2[0] = world.game.Lost2[1] = 1;
    loads.clear();
    ActivateSelection(world, screen, load);
    EXPECT_EQ(world.P2state().ShipIdx, -1);
    const SelectionPanel& p2 = screen.panel[1];
    EXPECT_TRUE(p2.crossShown);
    EXPECT_FALSE(p2.previousEnabled);
    EXPECT_FALSE(p2.nextEnabled);
    EXPECT_FALSE(screen.playEnabled);
    EXPECT_FALSE(screen.refreshRunning);
    EXPECT_EQ(p2.choice.name, "Ship2b.bmp") << "the creation's entry-0 picture stays";
    // The list was cleared after the creation, so it holds the activation's requests alone: one
    // picture, for player 1.
    EXPECT_EQ(loads, (std::vector<std::string>{"Ship2a.bmp"}));
    // Player 1 still browses.
    EXPECT_TRUE(screen.panel[0].nextEnabled);
    StepChoice(world, screen, Side::One, +1, load);
    EXPECT_EQ(screen.panel[0].choice.name, "Ship1a.bmp");
    // Even if the refresh were run, row values for -1 are never read.
    RefreshInfo(world, screen);
    EXPECT_EQ(row(Side::Two), std::vector<std::string>(9, ""));
}

TEST_F(Selection, ComputerToggleAndIconHiddenOnceAnActivationSeesIt) {
    // Two toggles cancel out, so the first activation finds VsComputer at 0 and leaves the icon
    // shown; the second finds 1 and hides it.
    ToggleComputer(world, screen);
    ToggleComputer(world, screen);
    EXPECT_EQ(world.game.VsComputer, 0);
    EXPECT_FALSE(screen.computerIconBorder);
    ActivateSelection(world, screen, load);
    EXPECT_TRUE(screen.computerIconShown);
    ToggleComputer(world, screen);
    EXPECT_EQ(world.game.VsComputer, 1);
    EXPECT_TRUE(screen.computerIconBorder);
    ActivateSelection(world, screen, load);
    EXPECT_FALSE(screen.computerIconShown);
}

TEST_F(Selection, AGuardedActivationSkipsAPictureThatFails) {
    PictureSource failing = [](std::string_view name) -> PictureId { throw PictureError(std::string(name), "the file is missing"); };
    StepChoice(world, screen, Side::One, +1, load);
    EXPECT_NO_THROW(ActivateSelection(world, screen, failing));
    // Index and picture part here: the choice goes back to entry 0, while the panel keeps the last
    // picture that loaded, entry 1's.
    EXPECT_EQ(world.P1state().ShipIdx, 0);
    EXPECT_EQ(screen.panel[0].choice.name, "Ship1a.bmp");
    // Next and Previous are not guarded.
    EXPECT_THROW(StepChoice(world, screen, Side::One, +1, failing), PictureError);
}

}  // namespace
}  // namespace korvane::testing
