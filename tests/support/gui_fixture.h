#pragma once
#include "app/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

namespace korvane::testing {

// Writes plain pictures of every name the game loads (62 in all) into a folder.
void writeShipPictures(const std::filesystem::path& folder);

// A scratch working directory with the ship pictures, a Program and its screens, in process.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The selection screen as the splash screen leaves it: shown and active.
    SelectionScreen& openSelection();
    // Play! on the selection screen, then waits until the round's ticks are running.
    BattleScreen& play();
    void activate(QWidget* window);
    // A mouse click on the control of a command of the selection screen, or of the help screen.
    void click(SelectionCommand command);
    void click(HelpCommand command);
    void click(QWidget* control);

    std::filesystem::path folder_;
    std::filesystem::path previousFolder_;
    std::unique_ptr<Program> program_;
};

}  // namespace korvane::testing
