#pragma once
#include <chrono>
#include <string>

namespace korvane {

// Qt's accessibility bridge connects to the session bus on the user-interface thread, from
// the first text a window sets, and waits for as long as the bus takes; a bus that answered
// the game's own question a moment before may not answer Qt's at all, and then no window
// ever comes. The game therefore hands Qt the way to the session bus through a watchdog of
// its own: a relay inside the program (an abstract socket, no file) that carries each of Qt's
// connections to the bus and back, byte for byte, and that cuts a connection whose question
// the bus leaves unanswered for longer than `patience`. Qt then finds the bus gone and goes on
// without accessibility, and its window comes; a bus that answers is not touched.
//
// Returns the address for Qt in place of `address`, or an empty string where the game cannot
// relay that kind of address (only unix:path= and unix:abstract= are) or cannot start a relay.
std::string watchedBusAddress(const std::string& address,
                              std::chrono::milliseconds patience = std::chrono::milliseconds(1000));

}  // namespace korvane
