#pragma once
// What the bench's measuring client asks of the X server: the damage drawn on one window as
// it arrives, the pixels of a part of it, the mapping of top-level windows, and key presses
// and clicks put in through XTest, exactly as a keyboard or a mouse would put them.
#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane::xclient {

std::int64_t MonotonicNs();

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool intersects(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// One damage report: where the X server was drawn on, and when this client read it.
struct Damage {
    Rect area;
    std::int64_t receivedNs = 0;
};

class XDisplay {
public:
    XDisplay();  // the display of $DISPLAY; throws when there is none or it lacks an extension
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Damage reports of `window` (every rectangle drawn) are read from now on.
    void watchDamage(Window window);
    // The next damage report, or nothing when none came within `timeoutNs`.
    std::optional<Damage> nextDamage(std::int64_t timeoutNs);

    // Top-level windows as they are mapped, from now on.
    void watchMaps();
    // The next top-level window of process `pid` to be mapped (its client window, the one the
    // program made), and when it was seen; nothing when none came within `timeoutNs`.
    std::optional<std::pair<Window, std::int64_t>> nextMapOf(long pid, std::int64_t timeoutNs);

    // The pixels of `area` of `window`, packed, as the screen shows them now.
    std::vector<std::uint32_t> pixels(Window window, const Rect& area);
    Rect size(Window window);
    long pidOf(Window window);

    void key(const char* keysymName, bool down);
    void click(Window window, int x, int y);  // button 1 pressed and released at (x, y) of the window

private:
    bool waitForEvent(std::int64_t deadlineNs);
    Window clientOf(Window frame, int depth);

    Display* display_ = nullptr;
    int damageEvent_ = 0;
    Atom pidAtom_ = None, stateAtom_ = None;
};

}  // namespace korvane::xclient
