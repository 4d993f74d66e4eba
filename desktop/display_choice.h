#pragma once
#include <string>

namespace korvane {

// What the environment says about the displays the game could open.
struct DisplayEnvironment {
    bool platformChosen = false;  // QT_QPA_PLATFORM or a -platform argument
    std::string x11Display;       // DISPLAY
    bool waylandAvailable = false;  // WAYLAND_DISPLAY, or the compositor's default socket
};

struct PlatformChoice {
    bool displayFound = false;
    std::string platform;  // the Qt platform list to ask for; empty leaves Qt's own choice
};

// X11 comes first wherever it is there, XWayland included: the splash, selection and help
// screens are placed by the game, which only X11 allows. Wayland alone still plays.
PlatformChoice choosePlatform(const DisplayEnvironment& environment);

// Reads the environment and arguments, settles the platform before the application is made,
// and keeps Qt's advice on a display it cannot open off the terminal: the player reads one
// line and the program ends with status 1. Returns false when there is no display at all.
bool chooseDisplay(int argc, char** argv);

// The line the player reads when no display can be opened.
std::string noDisplayMessage();

}  // namespace korvane
