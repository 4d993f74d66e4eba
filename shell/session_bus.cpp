#include "shell/session_bus.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <thread>

namespace korvane {

namespace {

std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
    // Where the address is not given, libdbus goes to the user bus of systemd and its likes.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    const std::filesystem::path bus = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    if (!std::filesystem::is_socket(bus, error)) return "";
    const std::unique_ptr<char, decltype(&dbus_free)> escaped(dbus_address_escape_value(bus.c_str()), &dbus_free);
    return escaped ? "unix:path=" + std::string(escaped.get()) : "";
}

// Connects as Qt and SDL would, and says hello: a bus that has stopped takes in the
// connection and never answers.
SessionBus ask(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return SessionBus::Refusing;
    }
    const bool answered = dbus_bus_register(connection, &error);
    dbus_error_free(&error);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return answered ? SessionBus::Answering : SessionBus::Silent;
}

}  // namespace

SessionBus settleSessionBus(std::chrono::milliseconds wait) {
    const std::string address = sessionBusAddress();
    SessionBus bus = SessionBus::None;
    if (!address.empty()) {
        std::packaged_task<SessionBus()> question([address] { return ask(address); });
        std::future<SessionBus> answer = question.get_future();
        // A question left unanswered stays behind with the bus, and ends with the program.
        std::thread(std::move(question)).detach();
        bus = answer.wait_for(wait) == std::future_status::ready ? answer.get() : SessionBus::Silent;
    }
    if (bus == SessionBus::None || bus == SessionBus::Silent) setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
    return bus;
}

}  // namespace korvane
