// Moves the pointer, clicks and presses keys in a kwin_wayland session, as xdotool does on X11:
// through kwin's fake-input protocol, which native Wayland clients receive as a player's input.
// kwin grants the protocol only to programs its desktop files name, unless it runs with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1, as the tests start it.
//
// Usage: kwin_fake_input COMMAND... where each command is one of
//   move X Y      the pointer to (X, Y) of the compositor's space
//   click         the left button pressed and released
//   key CODE      a Linux input key code (linux/input-event-codes.h) pressed and released
//   down CODE / up CODE   a key pressed, or released
//   sleep MS
// Runs against $WAYLAND_DISPLAY; exits 1 when kwin offers no fake input.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The protocol's requests in their order; only the ones this tool sends matter, but every
// one before them must be there for the numbers to be right.
const wl_interface* const kNoTypes[3] = {nullptr, nullptr, nullptr};
const wl_message kRequests[] = {
    {"authenticate", "ss", const_cast<const wl_interface**>(kNoTypes)},
    {"pointer_motion", "ff", const_cast<const wl_interface**>(kNoTypes)},
    {"button", "uu", const_cast<const wl_interface**>(kNoTypes)},
    {"axis", "uf", const_cast<const wl_interface**>(kNoTypes)},
    {"touch_down", "2uff", const_cast<const wl_interface**>(kNoTypes)},
    {"touch_motion", "2uff", const_cast<const wl_interface**>(kNoTypes)},
    {"touch_up", "2u", const_cast<const wl_interface**>(kNoTypes)},
    {"touch_cancel", "2", const_cast<const wl_interface**>(kNoTypes)},
    {"touch_frame", "2", const_cast<const wl_interface**>(kNoTypes)},
    {"pointer_motion_absolute", "3ff", const_cast<const wl_interface**>(kNoTypes)},
    {"keyboard_key", "4uu", const_cast<const wl_interface**>(kNoTypes)},
};
enum Request : uint32_t { Authenticate = 0, Button = 2, PointerMotionAbsolute = 9, KeyboardKey = 10 };
const wl_interface kFakeInput = {"org_kde_kwin_fake_input", 4, 11, kRequests, 0, nullptr};

constexpr uint32_t kLeftButton = 0x110;  // BTN_LEFT

struct Found {
    wl_proxy* fakeInput = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, kFakeInput.name) != 0) return;
    auto* found = static_cast<Found*>(data);
    found->fakeInput = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kFakeInput, version < 4 ? version : 4));
}
void globalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {global, globalRemove};

}  // namespace

int main(int argc, char** argv) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    Found found;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &found);
    wl_display_roundtrip(display);
    if (!found.fakeInput) {
        std::fprintf(stderr, "kwin_fake_input: the compositor offers no fake input\n");
        return 1;
    }
    wl_proxy_marshal(found.fakeInput, Authenticate, "korvane tests", "drives the game as a player");
    for (int i = 1; i < argc; ++i) {
        const std::string command = argv[i];
        const auto number = [&](int k) { return i + k < argc ? std::atoi(argv[i + k]) : 0; };
        if (command == "move") {
            wl_proxy_marshal(found.fakeInput, PointerMotionAbsolute, wl_fixed_from_int(number(1)),
                             wl_fixed_from_int(number(2)));
            i += 2;
        } else if (command == "click") {
            wl_proxy_marshal(found.fakeInput, Button, kLeftButton, 1u);
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            wl_proxy_marshal(found.fakeInput, Button, kLeftButton, 0u);
        } else if (command == "key" || command == "down" || command == "up") {
            const auto code = static_cast<uint32_t>(number(1));
            if (command != "up") wl_proxy_marshal(found.fakeInput, KeyboardKey, code, 1u);
            if (command == "key") {
                wl_display_roundtrip(display);
                std::this_thread::sleep_for(std::chrono::milliseconds(60));
            }
            if (command != "down") wl_proxy_marshal(found.fakeInput, KeyboardKey, code, 0u);
            i += 1;
        } else if (command == "sleep") {
            wl_display_roundtrip(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(number(1)));
            i += 1;
        } else {
            std::fprintf(stderr, "kwin_fake_input: no such command: %s\n", command.c_str());
            return 2;
        }
        wl_display_roundtrip(display);
    }
    wl_display_roundtrip(display);
    wl_proxy_destroy(found.fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
