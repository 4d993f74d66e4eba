#pragma once
#include "battle/battle_model.h"

#include <array>
#include <cstddef>

namespace korvane {

// Every command a player gives on the selection and help screens, by what it does. The pads,
// the keys and the tests give them by these names through the screens' give() and control(),
// never by a control's object name or its text.
enum class SelectionCommand { Previous1, Next1, Previous2, Next2, Play, Quit, ComputerPlayer, Help };
inline constexpr std::size_t kSelectionCommandCount = 8;
enum class HelpCommand { Close };
inline constexpr std::size_t kHelpCommandCount = 1;

inline constexpr SelectionCommand previousShip(Side side) {
    return side == Side::One ? SelectionCommand::Previous1 : SelectionCommand::Previous2;
}
inline constexpr SelectionCommand nextShip(Side side) {
    return side == Side::One ? SelectionCommand::Next1 : SelectionCommand::Next2;
}

// The control that gives a command: its object name in the screens' design (which the
// end-to-end tests and the screenshots know it by) and what a screen reader says of it.
struct CommandControl {
    const char* objectName;
    const char* accessibleName;
    const char* accessibleDescription;
};

// In the order of SelectionCommand.
inline constexpr std::array<CommandControl, kSelectionCommandCount> kSelectionControls = {{
    {"Command2", "Player 1: previous ship", "Shows player 1's previous ship not yet lost"},
    {"Command1", "Player 1: next ship", "Shows player 1's next ship not yet lost"},
    {"Command3", "Player 2: previous ship", "Shows player 2's previous ship not yet lost"},
    {"Command4", "Player 2: next ship", "Shows player 2's next ship not yet lost"},
    {"Command5", "Play!", "Starts a round with the two ships shown"},
    {"Command6", "Quit", "Ends the game"},
    {"Image1", "Player 2 played by the computer",
     "Hands player 2 to the computer, or takes it back; once the screen has come back with the computer "
     "playing, it stays so until the game ends"},
    {"Image2", "Help", "Opens the help screen: the object of the game, the keys and the ship selection"},
}};

// What the computer icon says while it is framed, the computer playing player 2, in place of
// its description: a screen reader cannot see the frame.
inline constexpr const char* kComputerIconOnDescription =
    "On: the computer plays player 2. Press again to take player 2 back before the next round";

// In the order of HelpCommand.
inline constexpr std::array<CommandControl, kHelpCommandCount> kHelpControls = {{
    {"Command1", "Close", "Closes the help screen"},
}};

inline constexpr const CommandControl& controlOf(SelectionCommand command) {
    return kSelectionControls[static_cast<std::size_t>(command)];
}
inline constexpr const CommandControl& controlOf(HelpCommand command) {
    return kHelpControls[static_cast<std::size_t>(command)];
}

}  // namespace korvane
