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

std::string escapedSocket(const std::filesystem::path& socket) {
    const std::unique_ptr<char, decltype(&dbus_free)> escaped(dbus_address_escape_value(socket.c_str()), &dbus_free);
    return escaped ? "unix:path=" + std::string(escaped.get()) : "";
}

// Where the address is not given, libdbus goes to the user bus of systemd and its likes.
std::string userBusAddress() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    const std::filesystem::path bus = std::filesystem::path(runtime) / "bus";
    std::error_code error;
    return std::filesystem::is_socket(bus, error) ? escapedSocket(bus) : "";
}

// The system bus has one well-known place; with nothing there, libdbus fails at once.
std::string systemBusAddress() { return escapedSocket("/var/run/dbus/system_bus_socket"); }

// The two buses differ only in where libdbus looks for them.
struct Bus {
    const char* variable;
    std::string (*otherwise)();
};
constexpr Bus kSession{"DBUS_SESSION_BUS_ADDRESS", userBusAddress};
constexpr Bus kSystem{"DBUS_SYSTEM_BUS_ADDRESS", systemBusAddress};

std::string addressOf(const Bus& bus) {
    if (const char* address = std::getenv(bus.variable); address && *address) return address;
    return bus.otherwise();
}

// Connects as Qt and SDL would, and says hello: a bus that has stopped takes in the
// connection and never answers. The hello is sent by hand, not through dbus_bus_register,
// which holds a lock of the whole process until the answer comes and so would keep Qt and
// SDL from every bus, the good one too, for as long as a silent one takes to time out.
BusAnswer ask(const std::string& address, std::chrono::milliseconds wait) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return BusAnswer::Refusing;
    }
    DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    DBusMessage* reply =
        hello ? dbus_connection_send_with_reply_and_block(connection, hello, static_cast<int>(wait.count()), &error)
              : nullptr;
    const bool answered = reply != nullptr;
    if (reply) dbus_message_unref(reply);
    if (hello) dbus_message_unref(hello);
    dbus_error_free(&error);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return answered ? BusAnswer::Answering : BusAnswer::Silent;
}

// Even the connecting can wait on a stalled bus, so the question is asked on a thread of its
// own; one left unanswered stays behind with its bus, and ends with the program.
std::future<BusAnswer> askAside(const std::string& address, std::chrono::milliseconds wait) {
    std::packaged_task<BusAnswer()> question([address, wait] { return ask(address, wait); });
    std::future<BusAnswer> answer = question.get_future();
    std::thread(std::move(question)).detach();
    return answer;
}

BusAnswer settle(const Bus& bus, std::future<BusAnswer>& answer, std::chrono::steady_clock::time_point deadline) {
    BusAnswer result = BusAnswer::None;
    if (answer.valid())
        result = answer.wait_until(deadline) == std::future_status::ready ? answer.get() : BusAnswer::Silent;
    if (result == BusAnswer::None || result == BusAnswer::Silent) setenv(bus.variable, kNoBus, 1);
    return result;
}

}  // namespace

DesktopBuses settleDesktopBuses(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::future<BusAnswer> session, system;
    if (const std::string address = addressOf(kSession); !address.empty()) session = askAside(address, wait);
    if (const std::string address = addressOf(kSystem); !address.empty()) system = askAside(address, wait);
    return {settle(kSession, session, deadline), settle(kSystem, system, deadline)};
}

}  // namespace korvane
