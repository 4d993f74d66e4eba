#pragma once
#include <chrono>

namespace korvane {

// The game needs nothing of the desktop's D-Bus buses but the way to a screen reader. Qt's
// accessibility bridge and SDL reach for the session and system buses as they start, and
// libdbus holds one lock of the whole process while it connects to one, so a bus that hangs
// at any moment, even after answering, held SDL's start on its thread, Qt's bus thread behind
// that lock and the window behind Qt. A question answered once is no promise about the next,
// so the game keeps SDL off both buses for good (SDL's start is made to find no session bus,
// and then goes without D-Bus for the whole run), and Qt off both unless a screen reader is
// on: the game asks the session bus that itself, before Qt starts, on a thread of its own and
// by a private connection that takes none of libdbus's process-wide locks.
// Everything it settles, it settles in the environment the libraries read as they start.
//
// Must run before anything else of the game uses libdbus or SDL. Waits at most `wait` for the
// session bus's answer; a bus that does not answer in time is left behind with its question,
// and the game goes without accessibility.
void settleDesktopBuses(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));

// The address that settleDesktopBuses leaves the libraries for a bus they go without.
inline constexpr const char* kNoBus = "disabled:";

}  // namespace korvane
