#include "desktop/desktop_buses.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace korvane {

namespace {

using Clock = std::chrono::steady_clock;

std::string escapedSocket(const std::filesystem::path& socket) {
    const std::unique_ptr<char, decltype(&dbus_free)> escaped(dbus_address_escape_value(socket.c_str()), &dbus_free);
    return escaped ? "unix:path=" + std::string(escaped.get()) : "";
}

// Where the address is not given, libdbus goes to the user bus of systemd and its likes.
std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    const std::filesystem::path bus = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    return std::filesystem::is_socket(bus, error) ? escapedSocket(bus) : "";
}

constexpr const char* kA11yService = "org.a11y.Bus";
constexpr const char* kA11yPath = "/org/a11y/bus";

struct Message {
    DBusMessage* m;
    explicit Message(DBusMessage* message) : m(message) {}
    Message(const Message&) = delete;
    ~Message() {
        if (m) dbus_message_unref(m);
    }
};

// One call, answered within what is left until `deadline` or not at all.
Message call(DBusConnection* connection, const Message& request, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (!request.m || left <= 0) return Message(nullptr);
    // Without an error to fill, libdbus drops whatever went wrong: all that counts is an answer.
    return Message(dbus_connection_send_with_reply_and_block(connection, request.m, static_cast<int>(left), nullptr));
}

Message methodCall(const char* service, const char* path, const char* interface, const char* method) {
    return Message(dbus_message_new_method_call(service, path, interface, method));
}

bool screenReaderOn(DBusConnection* connection, Clock::time_point deadline) {
    Message get = methodCall(kA11yService, kA11yPath, DBUS_INTERFACE_PROPERTIES, "Get");
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    if (!get.m || !dbus_message_append_args(get.m, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                                            DBUS_TYPE_INVALID))
        return false;
    const Message reply = call(connection, get, deadline);
    DBusMessageIter iter, value;
    if (!reply.m || !dbus_message_iter_init(reply.m, &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_VARIANT)
        return false;
    dbus_message_iter_recurse(&iter, &value);
    if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN) return false;
    dbus_bool_t on = FALSE;
    dbus_message_iter_get_basic(&value, &on);
    return on;
}

std::string accessibilityBusOf(DBusConnection* connection, Clock::time_point deadline) {
    const Message reply = call(connection, methodCall(kA11yService, kA11yPath, kA11yService, "GetAddress"), deadline);
    const char* address = nullptr;
    if (!reply.m || !dbus_message_get_args(reply.m, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
        return "";
    return address ? address : "";
}

// Asks as a screen reader's desktop would be asked. The connection is private and its hello
// sent by hand, not through dbus_bus_register, which holds a lock of the whole process until
// the answer comes.
DesktopBuses ask(const std::string& address, bool alwaysOn, Clock::time_point deadline) {
    DesktopBuses found;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    dbus_error_free(&error);
    if (!connection) return found;
    if (call(connection, methodCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"), deadline).m) {
        found.screenReader = screenReaderOn(connection, deadline);
        if (found.screenReader || alwaysOn) found.accessibilityBus = accessibilityBusOf(connection, deadline);
    }
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return found;
}

// Even the connecting can wait on a stalled bus, so the question is asked on a thread of its
// own; one left unanswered stays behind with its bus, and ends with the program.
std::future<DesktopBuses> askAside(const std::string& address, bool alwaysOn, Clock::time_point deadline) {
    std::packaged_task<DesktopBuses()> question([address, alwaysOn, deadline] { return ask(address, alwaysOn, deadline); });
    std::future<DesktopBuses> answer = question.get_future();
    std::thread(std::move(question)).detach();
    return answer;
}

}  // namespace

DesktopBuses settleDesktopBuses(std::chrono::milliseconds wait) {
    DesktopBuses found;
    if (const char* given = std::getenv("AT_SPI_BUS_ADDRESS"); given && *given) {
        found.accessibilityBus = given;  // the player's own way to the screen reader
    } else if (const std::string address = sessionBusAddress(); !address.empty()) {
        // As Qt's bridge does, the setting turns accessibility on without a screen reader.
        const bool alwaysOn = std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != nullptr;
        const auto deadline = Clock::now() + wait;
        std::future<DesktopBuses> answer = askAside(address, alwaysOn, deadline);
        if (answer.wait_until(deadline) == std::future_status::ready) found = answer.get();
        if (!found.accessibilityBus.empty()) setenv("AT_SPI_BUS_ADDRESS", found.accessibilityBus.c_str(), 1);
    }
    // Set whatever was found: libdbus reads these once, when the first of the libraries
    // reaches for a bus, and goes to no other address for the rest of the run.
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", kNoBus, 1);
    return found;
}

}  // namespace korvane
