#pragma once
#include <chrono>

namespace korvane {

// The game needs nothing of the desktop's session bus, but Qt (for accessibility) and SDL
// reach for it as they start, and each waits for as long as the bus takes to answer. Before
// either starts, the game asks the bus once, briefly, and settles what they will find.
enum class SessionBus {
    Answering,  // left as it is: accessibility and the rest work as on any desktop
    Refusing,   // an address where nothing listens: every library fails at once by itself
    Silent,     // took in the call but did not answer in time: the game goes without it
    None,       // no address and no user bus: the game goes without, starting none
};

// Without a bus to go to, libdbus would start a bus of its own for the game, a dbus-daemon
// that outlives it; a silent bus would hold the game's start for as long as it stays silent.
// In both cases the libraries are given an address that nothing connects to, and fail at once.
SessionBus settleSessionBus(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));

// The address that settleSessionBus leaves for a bus the game goes without.
inline constexpr const char* kNoSessionBus = "disabled:";

}  // namespace korvane
