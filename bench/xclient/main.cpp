// korvane_x_measure: the bench's measuring client. It watches a program from outside, as
// the X server sees it, and prints what it finds on standard output:
//
//   launch SECONDS PROGRAM [ARGS...]   starts PROGRAM, its output sent to standard error, and
//                                      waits for its first window to be mapped: "pid=",
//                                      "window=", "mapped_ms=" (from the start); the program
//                                      goes on running
//   click WINDOW X Y SECONDS           clicks button 1 at (X, Y) inside WINDOW and waits for the
//                                      same program's next window to be mapped: "window=",
//                                      "mapped_ms=" (from the release of the button)
//   frames WINDOW SECONDS              the start of every frame drawn on WINDOW, in monotonic
//                                      nanoseconds, one a line
//   keys WINDOW PRESSES                key presses that move player 1's ship, each timed to the
//                                      first frame that shows the ship moved: milliseconds,
//                                      one a line, "missed" for a press no frame showed within
//                                      half a second, "unsettled" where the ship could not be
//                                      brought to rest before the press
//
// WINDOW is a window id in decimal or hexadecimal. It exits with 1, saying why on standard
// error, when what it waits for does not come. With $KORVANE_X_MEASURE_TRACE set, `keys` tells
// on standard error how it moves the ship and brings it to rest.
#include "bench/xclient/key_latency.h"
#include "bench/xclient/x_display.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace korvane::xclient {
namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kSecond = 1'000'000'000;
// The rectangles of one frame reach the X server within a fraction of a millisecond; frames
// are a sixtieth of a second apart.
constexpr std::int64_t kFrameBreakNs = 4 * kMs;

Window windowArg(const char* text) { return static_cast<Window>(std::strtoul(text, nullptr, 0)); }
double secondsArg(const char* text) { return std::strtod(text, nullptr); }

int fail(const char* why) {
    std::fprintf(stderr, "korvane_x_measure: %s\n", why);
    return 1;
}

void printMapped(Window window, std::int64_t fromNs, std::int64_t mappedNs) {
    std::printf("window=0x%lx\nmapped_ms=%.1f\n", window, static_cast<double>(mappedNs - fromNs) / kMs);
}

int launch(XDisplay& x, double seconds, char** program) {
    x.watchMaps();
    const std::int64_t start = MonotonicNs();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return fail("could not start the program");
    if (pid == 0) {
        // What the program prints goes with this client's errors: whoever reads this client's
        // findings must not wait for the program to end.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(program[0], program);
        _exit(127);
    }
    std::printf("pid=%d\n", static_cast<int>(pid));
    std::fflush(stdout);
    const auto mapped = x.nextMapOf(pid, static_cast<std::int64_t>(seconds * kSecond));
    if (!mapped) return fail("the program mapped no window in time");
    printMapped(mapped->first, start, mapped->second);
    return 0;
}

int click(XDisplay& x, Window window, int px, int py, double seconds) {
    const long pid = x.pidOf(window);
    if (pid < 0) return fail("the window names no process");
    x.watchMaps();
    x.click(window, px, py);
    const std::int64_t released = MonotonicNs();
    const auto mapped = x.nextMapOf(pid, static_cast<std::int64_t>(seconds * kSecond));
    if (!mapped) return fail("the click mapped no window in time");
    printMapped(mapped->first, released, mapped->second);
    return 0;
}

int frames(XDisplay& x, Window window, double seconds) {
    x.watchDamage(window);
    const std::int64_t end = MonotonicNs() + static_cast<std::int64_t>(seconds * kSecond);
    std::int64_t last = 0;
    for (std::int64_t now = MonotonicNs(); now < end; now = MonotonicNs()) {
        const auto damage = x.nextDamage(end - now);
        if (!damage) break;
        if (damage->receivedNs - last > kFrameBreakNs) std::printf("%lld\n", static_cast<long long>(damage->receivedNs));
        last = damage->receivedNs;
    }
    return 0;
}

int keys(XDisplay& x, Window window, int presses) {
    KeyLatency probe(x, window);
    for (int i = 0; i < presses; ++i) {
        const KeyLatency::Result result = probe.press();
        switch (result.outcome) {
        case KeyLatency::Outcome::Shown: std::printf("%.3f\n", result.ms); break;
        case KeyLatency::Outcome::Missed: std::printf("missed\n"); break;
        case KeyLatency::Outcome::Unsettled: std::printf("unsettled\n"); break;
        }
        std::fflush(stdout);
    }
    return 0;
}

int run(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    XDisplay x;
    if (command == "launch" && argc > 3) return launch(x, secondsArg(argv[2]), argv + 3);
    if (command == "click" && argc == 6)
        return click(x, windowArg(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), secondsArg(argv[5]));
    if (command == "frames" && argc == 4) return frames(x, windowArg(argv[2]), secondsArg(argv[3]));
    if (command == "keys" && argc == 4) return keys(x, windowArg(argv[2]), std::atoi(argv[3]));
    return fail("usage: launch SECONDS PROGRAM... | click WINDOW X Y SECONDS | frames WINDOW SECONDS | keys WINDOW PRESSES");
}

}  // namespace
}  // namespace korvane::xclient

int main(int argc, char** argv) {
    try {
        return korvane::xclient::run(argc, argv);
    } catch (const std::exception& e) {
        return korvane::xclient::fail(e.what());
    }
}
