#include "desktop/gone_windows.h"

#include <QByteArray>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define KORVANE_HAS_XCB 1
#endif

namespace korvane {

bool GoneWindows::nativeEventFilter([[maybe_unused]] const QByteArray& eventType, [[maybe_unused]] void* message,
                                    qintptr*) {
#ifdef KORVANE_HAS_XCB
    // Only X11 lets another program destroy our windows; a Wayland compositor asks to close.
    if (eventType != QByteArrayLiteral("xcb_generic_event_t")) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
        onGone_(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
#endif
    return false;  // Qt still cleans up after the window
}

}  // namespace korvane
