// Presses keys in a headless mutter session, as a player's keyboard would: through mutter's
// remote-desktop service on the session bus, which hands them to the focused window exactly
// as its own keyboard's, shortcuts (Alt+F4) included. A remote-desktop session lives only as
// long as the connection that made it, so one run of this tool does it all.
//
// Usage: mutter_keys KEYSYM... where each is a key's X keysym in hexadecimal (0xffe9 Alt_L,
// 0xffc1 F4); the keys are pressed in order and released in reverse, as a chord. Runs against
// $DBUS_SESSION_BUS_ADDRESS; exits 1 when mutter offers no remote desktop.
#include <dbus/dbus.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kService = "org.gnome.Mutter.RemoteDesktop";

DBusMessage* callAndWait(DBusConnection* bus, DBusMessage* call) {
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, 5000, &error);
    if (!reply) std::fprintf(stderr, "mutter_keys: %s\n", error.message ? error.message : "no answer");
    dbus_error_free(&error);
    dbus_message_unref(call);
    return reply;
}

bool sessionCall(DBusConnection* bus, const std::string& session, const char* method) {
    DBusMessage* reply = callAndWait(
        bus, dbus_message_new_method_call(kService, session.c_str(), "org.gnome.Mutter.RemoteDesktop.Session", method));
    if (reply) dbus_message_unref(reply);
    return reply != nullptr;
}

bool key(DBusConnection* bus, const std::string& session, dbus_uint32_t keysym, bool down) {
    DBusMessage* call = dbus_message_new_method_call(kService, session.c_str(), "org.gnome.Mutter.RemoteDesktop.Session",
                                                     "NotifyKeyboardKeysym");
    dbus_bool_t state = down ? TRUE : FALSE;
    dbus_message_append_args(call, DBUS_TYPE_UINT32, &keysym, DBUS_TYPE_BOOLEAN, &state, DBUS_TYPE_INVALID);
    DBusMessage* reply = callAndWait(bus, call);
    if (reply) dbus_message_unref(reply);
    return reply != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &error);
    if (!bus) {
        std::fprintf(stderr, "mutter_keys: no session bus: %s\n", error.message);
        return 1;
    }
    DBusMessage* reply = callAndWait(bus, dbus_message_new_method_call(kService, "/org/gnome/Mutter/RemoteDesktop",
                                                                       kService, "CreateSession"));
    const char* path = nullptr;
    if (!reply || !dbus_message_get_args(reply, nullptr, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID)) return 1;
    const std::string session = path;
    dbus_message_unref(reply);
    if (!sessionCall(bus, session, "Start")) return 1;
    std::vector<dbus_uint32_t> keys;
    for (int i = 1; i < argc; ++i) keys.push_back(static_cast<dbus_uint32_t>(std::strtoul(argv[i], nullptr, 16)));
    bool sent = true;
    for (dbus_uint32_t k : keys) sent = key(bus, session, k, true) && sent;
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) sent = key(bus, session, *k, false) && sent;
    sessionCall(bus, session, "Stop");
    return sent ? 0 : 1;
}
