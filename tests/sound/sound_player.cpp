// Plays one of the working directory's sounds through the game's sound board at a steady
// pace, printing the monotonic time of each call, so a recording of the sound server can
// be checked against what was asked for. Usage: korvane_sound_player NAME COUNT SPACING_MS
// (COUNT 0: until standard input is closed, for a test that cannot know beforehand how long
// what it does to the sound server takes)
// It waits up to five seconds for the first opening of the sound device before it starts,
// unless told not to wait (KORVANE_SOUND_NO_WAIT), holds the device open throughout as a
// round does when told to (KORVANE_SOUND_HOLD_OPEN), lets the last sound ring out and prints
// how often the device was opened, how many plays reached the mixer, how many were dropped
// for starting late and how often the server's queue grew ("opens N plays N late N
// queue-growths N"). KORVANE_SOUND_OPENING_MS makes each opening of the device take that
// much longer, as a slow sound card or server does; KORVANE_SOUND_RING_OUT_MS gives the last
// sound longer than a second and a half. Its own thread waits in an event loop, as the game's
// does, so that the server's queue grows as it does in the game.
#include "sound/sound_board.h"

#include "bench/probes/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
// True once standard input has been closed (or holds anything: it is never read).
bool toldToStop() {
    pollfd input{0, POLLIN, 0};
    return poll(&input, 1, 0) > 0;
}

// Sleeps until then, doing meanwhile what the sound thread asks of this one.
void waitUntil(std::chrono::steady_clock::time_point then) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(then - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s NAME COUNT SPACING_MS\n", argv[0]);
        return 2;
    }
    using namespace std::chrono_literals;
    QCoreApplication application(argc, argv);
    const char* opening = std::getenv("KORVANE_SOUND_OPENING_MS");
    const auto openingDelay = std::chrono::milliseconds(opening ? std::atoi(opening) : 0);
    korvane::SoundBoard board([openingDelay] { std::this_thread::sleep_for(openingDelay); });
    board.preload(argv[1]);
    if (std::getenv("KORVANE_SOUND_HOLD_OPEN")) board.holdOpen(true);
    if (!std::getenv("KORVANE_SOUND_NO_WAIT"))
        for (int i = 0; i < 500 && !board.counts().deviceOpen; ++i) waitUntil(std::chrono::steady_clock::now() + 10ms);
    const int count = std::atoi(argv[2]);
    const auto spacing = std::chrono::milliseconds(std::atoi(argv[3]));
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; count == 0 ? !toldToStop() : i < count; ++i) {
        waitUntil(next);
        next += spacing;
        const long long at = korvane::bench::MonotonicNs();
        board.play(argv[1]);
        std::printf("%lld\n", at);
        std::fflush(stdout);
    }
    const char* ringOut = std::getenv("KORVANE_SOUND_RING_OUT_MS");
    waitUntil(std::chrono::steady_clock::now() + (ringOut ? std::chrono::milliseconds(std::atoi(ringOut)) : 1500ms));
    const auto counts = board.counts();
    std::printf("opens %llu plays %llu late %llu queue-growths %llu\n", static_cast<unsigned long long>(counts.opens),
                static_cast<unsigned long long>(counts.plays), static_cast<unsigned long long>(counts.late),
                static_cast<unsigned long long>(counts.queueGrowths));
    return 0;
}
