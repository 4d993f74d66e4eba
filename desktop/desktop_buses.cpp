#include "desktop/desktop_buses.h"

#include "desktop/bus_watchdog.h"
#include "desktop/sdl_subsystems.h"
#include "desktop/thread_start.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// The desktop's word for a screen reader: ScreenReaderEnabled where the accessibility bus
// has it; at-spi2-core 2.61 and later have only IsEnabled, which is true while an assistive
// technology listens for the applications' events, as a screen reader does.
bool screenReaderOn(DBusConnection* connection, Clock::time_point deadline) {
    Message getAll = methodCall(kA11yService, kA11yPath, DBUS_INTERFACE_PROPERTIES, "GetAll");
    const char* interface = "org.a11y.Status";
    if (!getAll.m || !dbus_message_append_args(getAll.m, DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID)) return false;
    const Message reply = call(connection, getAll, deadline);
    DBusMessageIter iter, entries;
    if (!reply.m || !dbus_message_iter_init(reply.m, &iter) || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_ARRAY)
        return false;
    std::optional<bool> screenReaderEnabled, isEnabled;
    for (dbus_message_iter_recurse(&iter, &entries); dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&entries)) {
        DBusMessageIter entry, variant;
        dbus_message_iter_recurse(&entries, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        const char* name = nullptr;
        dbus_message_iter_get_basic(&entry, &name);
        if (!dbus_message_iter_next(&entry) || dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT) continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_BOOLEAN) continue;
        dbus_bool_t value = FALSE;
        dbus_message_iter_get_basic(&variant, &value);
        const std::string_view property(name);
        if (property == "ScreenReaderEnabled") screenReaderEnabled = value;
        if (property == "IsEnabled") isEnabled = value;
    }
    return screenReaderEnabled.value_or(isEnabled.value_or(false));
}

// Asks as a screen reader's desktop would be asked. The connection is private and its hello
// sent by hand, not through dbus_bus_register, which holds a lock of the whole process until
// the answer comes.
bool askForScreenReader(const std::string& address, Clock::time_point deadline) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    dbus_error_free(&error);
    if (!connection) return false;
    const bool on =
        call(connection, methodCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"), deadline).m &&
        screenReaderOn(connection, deadline);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return on;
}

// Even the connecting can wait on a stalled bus, so the question is asked on a thread of its
// own; one left unanswered stays behind with its bus, and ends with the program.
bool screenReaderAnswers(const std::string& address, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    std::packaged_task<bool()> question([address, deadline] { return askForScreenReader(address, deadline); });
    std::future<bool> answer = question.get_future();
    if (!startDetachedThread(std::move(question))) return false;  // no thread to ask on: no screen reader
    return answer.wait_until(deadline) == std::future_status::ready && answer.get();
}

// SDL's start asks for the session bus once, and where that fails goes without D-Bus for the
// rest of the run: it is made to fail, here, before anything else of the game uses libdbus,
// which then forgets the address it was given.
void startSdlWithoutBuses() {
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
    SdlSubsystems{0};
    dbus_shutdown();
}

}  // namespace

void settleDesktopBuses(std::chrono::milliseconds wait) {
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string session = sessionBusAddress();
    const std::string givenAddress = given ? given : "";
    startSdlWithoutBuses();
    // Nothing of the game goes to the system bus.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", kNoBus, 1);

    // A player who names the way to the screen reader (AT_SPI_BUS_ADDRESS) needs no session bus.
    const char* ownBus = std::getenv("AT_SPI_BUS_ADDRESS");
    // As Qt's bridge does, the setting turns accessibility on without a screen reader.
    const bool screenReader = !(ownBus && *ownBus) && !session.empty() &&
        (std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != nullptr || screenReaderAnswers(session, wait));
    // Only a screen reader's player has Qt go to the session bus, for its accessibility
    // bridge; everyone else's game is off it for good.
    // Qt reaches the bus through the game's watchdog, which gives up on a bus that stops
    // answering; only an address the watchdog cannot relay goes to Qt as it is.
    if (screenReader) {
        const std::string relay = watchedBusAddress(session);
        if (!relay.empty())
            setenv("DBUS_SESSION_BUS_ADDRESS", relay.c_str(), 1);
        else if (given)
            setenv("DBUS_SESSION_BUS_ADDRESS", givenAddress.c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    } else {
        // Qt 6.8 and later ask the desktop's portal for its colours on the session bus as they
        // start; off the bus no answer can come, and what Qt keeps waiting for one is left
        // over when the program ends (the sanitizer build reports it as leaked).
        setenv("QT_NO_XDG_DESKTOP_PORTAL", "1", 0);
    }
}

}  // namespace korvane
