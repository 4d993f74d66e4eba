#pragma once
#include <cstddef>
#include <string>

namespace korvane {

// The limits a player's machine may set on the process (ulimit -v, ulimit -n) and the display
// it may offer: the game plays inside them where it can, and otherwise says so in one line and
// ends with status 1, never through an abort or a signal.

// Call first thing in main(), while the program has one thread. Keeps the address space the
// game reserves small: every thread's stack (the game's own, Qt's, SDL's and the sound
// server's) at kThreadStackBytes instead of the 8 MB a default stack limit gives, and one
// allocation arena of the C library instead of a 64 MB reservation for each busy thread.
void fitInSmallAddressSpace();
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::size_t kThreadStackBytes = 4 * 1024 * 1024;  // the sanitizer's frames are larger
#else
inline constexpr std::size_t kThreadStackBytes = 1024 * 1024;
#endif

// Raises the soft limit of open files as far as the hard one allows. Returns the line for the
// player when even that leaves fewer than the game needs, else an empty string.
std::string fileDescriptorShortage();
// Open files a whole game takes at its busiest (a round with sound and a screen reader's bus),
// with some to spare: measured at 18 in a round, the three standard streams included.
inline constexpr long kFilesNeeded = 20;

// The line for the player when the display shows fewer colours than Qt can paint into
// (an 8-bit display), else an empty string.
std::string displayDepthProblem(int bitsPerPixel);

// What ends the program from inside the C++ runtime (no memory left, no thread to be had)
// ends it with one line of the game's own and status 1 instead of an abort and a core.
void endQuietlyOnTerminate();

}  // namespace korvane
