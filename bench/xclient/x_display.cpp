/*
 * Reads damage and window-mapping events from the X server over one connection, and sends it
 * synthetic keys and clicks. Both waiting methods draw on one shared queue through waitForEvent
 * and discard what they don't want, so waiting for a map also throws away damage reports queued
 * before it. Call watchDamage or watchMaps before the matching wait, or the server has nothing to
 * send.
 */
#include "bench/xclient/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

#include <ctime>
#include <stdexcept>

namespace korvane::xclient {

std::int64_t MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

XDisplay::XDisplay() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("no X display (is DISPLAY set?)");
    int damageError = 0, major = 0, minor = 0, xtestEvent = 0, xtestError = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(display_, &xtestEvent, &xtestError, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    stateAtom_ = XInternAtom(display_, "WM_STATE", False);
}

XDisplay::~XDisplay() {
    if (display_) XCloseDisplay(display_);
}

bool XDisplay::waitForEvent(std::int64_t deadlineNs) {
    // XPending comes first because events Xlib has already read no longer wake poll on the socket.
    // It also means a queued event is returned even when the deadline has passed.
    while (XPending(display_) == 0) {
        const std::int64_t left = deadlineNs - MonotonicNs();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        // Adding one rounds up to at least a millisecond: 400,000 ns left gives 1, where plain
        // division would give 0 and spin. The loop checks again, so poll's own result isn't
        // needed.
        poll(&fd, 1, static_cast<int>(left / 1'000'000 + 1));
    }
    return true;
}

void XDisplay::watchDamage(Window window) {
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    // Waits until the server has handled the request, so drawing done after this returns is
    // reported.
    XSync(display_, False);
}

std::optional<Damage> XDisplay::nextDamage(std::int64_t timeoutNs) {
    const std::int64_t deadline = MonotonicNs() + timeoutNs;
    while (waitForEvent(deadline)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != damageEvent_ + XDamageNotify) continue;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
        return Damage{{d.area.x, d.area.y, d.area.width, d.area.height}, MonotonicNs()};
    }
    return std::nullopt;
}

void XDisplay::watchMaps() {
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

Window XDisplay::clientOf(Window frame, int depth) {
    // A window manager maps its own frame around the program's window: the program's window
    // is the one inside it that carries WM_STATE, a level or two down.
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // A length of zero fetches no value; the type alone tells whether WM_STATE is set, None
    // meaning it isn't.
    XGetWindowProperty(display_, frame, stateAtom_, 0, 0, False, AnyPropertyType, &type, &format, &items, &after, &data);
    if (data) XFree(data);
    if (type != None) return frame;
    if (depth == 0) return None;

    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, frame, &root, &parent, &children, &count)) return None;
    // Copied so that Xlib's list is freed before the recursion, whichever return ends it.
    const std::vector<Window> inside(children, children + count);
    if (children) XFree(children);
    for (Window w : inside)
        if (const Window client = clientOf(w, depth - 1); client != None) return client;
    return None;
}

long XDisplay::pidOf(Window window) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    // Xlib hands back 32-bit items as an array of long, even where long has 64 bits, hence the
    // unsigned long read below. A window without the property leaves pid at -1.
    if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

std::optional<std::pair<Window, std::int64_t>> XDisplay::nextMapOf(long pid, std::int64_t timeoutNs) {
    const std::int64_t deadline = MonotonicNs() + timeoutNs;
    while (waitForEvent(deadline)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display_)) continue;
        // Taken before clientOf and pidOf, whose round trips to the server would otherwise count
        // towards the time.
        const std::int64_t seen = MonotonicNs();
        const Window client = clientOf(event.xmap.window, 3);
        if (client != None && pidOf(client) == pid) return std::pair{client, seen};
    }
    return std::nullopt;
}

Rect XDisplay::size(Window window) {
    XWindowAttributes a{};
    XGetWindowAttributes(display_, window, &a);
    return {0, 0, a.width, a.height};
}

std::vector<std::uint32_t> XDisplay::pixels(Window window, const Rect& area) {
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(display_, window, area.x, area.y, static_cast<unsigned>(area.w),
                              static_cast<unsigned>(area.h), AllPlanes, ZPixmap);
    if (!image) return out;
    out.reserve(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return out;
}

void XDisplay::key(const char* keysymName, bool down) {
    // Only the key is found, not the shift state: "A" and "a" usually share a code, so a capital
    // needs Shift pressed separately.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    if (code == 0) throw std::runtime_error(std::string("no key for ") + keysymName);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    XFlush(display_);
}

void XDisplay::click(Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = None;
    // XTest moves the pointer in root coordinates: (20, 10) in a window at (100, 50) becomes (120,
    // 60). The motion goes before the press, since a button acts wherever the pointer is.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

}  // namespace korvane::xclient
