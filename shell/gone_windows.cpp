#include "shell/gone_windows.h"

#include <QByteArray>

#include <xcb/xcb.h>

namespace korvane {

bool GoneWindows::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Only X11 lets another program destroy our windows; a Wayland compositor asks to close.
    if (eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
        onGone_(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
    return false;  // Qt still cleans up after the window
}

}  // namespace korvane
