#pragma once
#include <chrono>
#include <string>

namespace korvane {

// The game needs nothing of the desktop's D-Bus buses but the way to a screen reader. Qt's
// accessibility bridge and SDL reach for the session and system buses as they start, and
// libdbus holds one lock of the whole process while it connects to one, so a bus that hangs
// at any moment, even after answering, held SDL's start on its thread, Qt's bus thread behind
// that lock and the window behind Qt. A question answered once is no promise about the next,
// so the game keeps both libraries off both buses for good: before either starts, it leaves
// them addresses that fail at once (SDL then drops D-Bus for the whole run, and Qt's bridge
// never connects), and asks the session bus itself, on a thread of its own and by a private
// connection that takes none of libdbus's process-wide locks, only where the accessibility
// bus is and whether a screen reader uses it. Only then is Qt shown the way, straight to that
// bus and never through the session bus.
struct DesktopBuses {
    bool screenReader = false;     // the desktop said a screen reader is on, in time
    std::string accessibilityBus;  // where Qt's bridge goes; empty: nowhere
};

// Waits at most `wait` for the session bus's answer; a bus that does not answer in time is
// left behind with its question, and the game goes without accessibility.
DesktopBuses settleDesktopBuses(std::chrono::milliseconds wait = std::chrono::milliseconds(1000));

// The address that settleDesktopBuses leaves the libraries for both buses.
inline constexpr const char* kNoBus = "disabled:";

}  // namespace korvane
