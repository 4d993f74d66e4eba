#pragma once
#include <chrono>

namespace korvane {

// The game needs nothing of the desktop's D-Bus buses, but Qt (for accessibility) and SDL
// reach for them as they start, and each waits for as long as a bus takes to answer. Worse,
// libdbus holds one lock of the whole process while it connects to a bus, so SDL waiting on a
// hung system bus on its own thread holds Qt's session bus, and with it the window, too.
// Before either starts, the game asks both buses once, briefly, and settles what they find.
enum class BusAnswer {
    Answering,  // left as it is: accessibility and the rest work as on any desktop
    Refusing,   // an address where nothing listens: every library fails at once by itself
    Silent,     // took in the call but did not answer in time: the game goes without it
    None,       // no address and no user bus: the game goes without, starting none
};

struct DesktopBuses {
    BusAnswer session;
    BusAnswer system;
};

// Without a session bus to go to, libdbus would start one of its own for the game, a
// dbus-daemon that outlives it; a silent bus would hold the game's start for as long as it
// stays silent. In those cases the libraries are given an address that nothing connects to,
// and fail at once. Both buses are asked at once, so the start waits at most `wait`.
DesktopBuses settleDesktopBuses(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));

// The address that settleDesktopBuses leaves for a bus the game goes without.
inline constexpr const char* kNoBus = "disabled:";

}  // namespace korvane
