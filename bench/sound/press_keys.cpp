// Presses a key through XTest at a steady pace and prints the monotonic time of each press,
// taken once the X server has it (XSync), so a measurement can start its clock there.
// Usage: korvane_press_keys KEYSYM COUNT SPACING_MS
#include "bench/probes/clock.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s KEYSYM COUNT SPACING_MS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[1]));
    const int count = std::atoi(argv[2]);
    const auto spacing = std::chrono::milliseconds(std::atoi(argv[3]));
    constexpr auto kHeld = std::chrono::milliseconds(50);
    for (int i = 0; i < count; ++i) {
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XSync(display, False);
        std::printf("%lld\n", static_cast<long long>(korvane::bench::MonotonicNs()));
        std::fflush(stdout);
        std::this_thread::sleep_for(kHeld);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(spacing - kHeld);
    }
    XCloseDisplay(display);
    return 0;
}
