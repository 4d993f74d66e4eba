/*
 * Relays a D-Bus client's connections to a unix-socket bus through an abstract socket of the
 * program's own. watchedBusAddress finds the bus socket, listens on a fresh name and starts the
 * accepting thread, which gives each connection a relay thread of its own. The threads work on
 * their own copies of the bus name and patience, so they need no lock. Each accepted descriptor
 * belongs to its relay, which closes it when the connection ends.
 */
#include "desktop/bus_watchdog.h"

#include "desktop/thread_start.h"

#include <dbus/dbus.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <optional>

namespace korvane {

namespace {

using Clock = std::chrono::steady_clock;

// A unix socket's address: a path, or an abstract name (which starts with a zero byte).
struct SocketName {
    // Kept without the zero byte of an abstract name; fill() puts that in front.
    std::string bytes;
    bool abstract = false;
};

// Gives nothing when the address does not parse or has no unix entry with a path or an abstract
// name.
std::optional<SocketName> unixSocketOf(const std::string& address) {
    DBusAddressEntry** entries = nullptr;
    int count = 0;
    if (!dbus_parse_address(address.c_str(), &entries, &count, nullptr)) return std::nullopt;
    std::optional<SocketName> found;
    // libdbus tries the entries in their order; the relay takes the first it can reach.
    for (int i = 0; i < count && !found; ++i) {
        if (std::strcmp(dbus_address_entry_get_method(entries[i]), "unix") != 0) continue;
        if (const char* path = dbus_address_entry_get_value(entries[i], "path"))
            found = SocketName{path, false};
        else if (const char* name = dbus_address_entry_get_value(entries[i], "abstract"))
            found = SocketName{name, true};
    }
    // The entries own the strings read above; found holds copies, so it outlives them.
    dbus_address_entries_free(entries);
    return found;
}

// The length returned stops at the name's last byte. For an abstract name the length is part of
// the identity: counting the zeros that pad sun_path would name a different socket.
socklen_t fill(sockaddr_un& into, const SocketName& name) {
    std::memset(&into, 0, sizeof into);
    into.sun_family = AF_UNIX;
    const std::size_t offset = name.abstract ? 1 : 0;  // an abstract name follows a zero byte
    const std::size_t length = std::min(name.bytes.size(), sizeof into.sun_path - 1 - offset);
    std::memcpy(into.sun_path + offset, name.bytes.data(), length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + length);
}

int connectTo(const SocketName& name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un where;
    const socklen_t length = fill(where, name);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into an
// error return, where SIGPIPE would otherwise end the whole program.
bool sendAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t sent = send(fd, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// Carries one of Qt's connections to the bus and back until either side ends it, or until the
// bus has left what Qt sent unanswered for longer than `patience`.
void relay(int client, SocketName bus, std::chrono::milliseconds patience) {
    const int server = connectTo(bus);
    if (server >= 0) {
        std::array<pollfd, 2> ends{{{client, POLLIN, 0}, {server, POLLIN, 0}}};
        std::array<char, 16384> buffer;
        bool unanswered = false;
        Clock::time_point unansweredSince = Clock::now();
        while (!unanswered || Clock::now() - unansweredSince < patience) {
            // The 100 ms timeout wakes the loop even when both ends are silent, so that the
            // patience is tested again; with 1000 ms of patience a mute bus is cut off after about
            // 1100 ms at the latest.
            if (poll(ends.data(), ends.size(), 100) < 0) break;
            // Any event counts, not just POLLIN, so a hang-up or error also reaches recv, which
            // then ends the relay.
            if (ends[0].revents) {
                const ssize_t got = recv(client, buffer.data(), buffer.size(), 0);
                if (got <= 0 || !sendAll(server, buffer.data(), got)) break;
                // The clock starts at the first unanswered bytes and later ones do not restart it:
                // with 1000 ms of patience, sends at 0 and 800 ms still run out at 1000, not 1800.
                if (!unanswered) unansweredSince = Clock::now();
                unanswered = true;
            }
            if (ends[1].revents) {
                const ssize_t got = recv(server, buffer.data(), buffer.size(), 0);
                if (got <= 0 || !sendAll(client, buffer.data(), got)) break;
                // Any bytes from the bus count as an answer; the relay does not match replies to
                // questions.
                unanswered = false;
            }
        }
        close(server);
    }
    close(client);  // Qt reads the end of its bus
}

void acceptForEver(int listener, SocketName bus, std::chrono::milliseconds patience) {
    for (;;) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Without a thread there is no relay to close the client, so it is closed here and the
        // caller sees its connection end.
        if (!startDetachedThread([client, bus, patience] { relay(client, bus, patience); })) close(client);
    }
}

}  // namespace

std::string watchedBusAddress(const std::string& address, std::chrono::milliseconds patience) {
    const std::optional<SocketName> bus = unixSocketOf(address);
    if (!bus) return "";
    static std::atomic<int> relays{0};
    // The process id keeps running copies of the game apart and the counter keeps calls within one
    // apart, as in korvane-bus-watchdog-4711-0.
    const SocketName own{"korvane-bus-watchdog-" + std::to_string(getpid()) + "-" + std::to_string(relays++), true};
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) return "";
    sockaddr_un where;
    const socklen_t length = fill(where, own);
    // Listening starts before the thread does, so a connection made as soon as the address is
    // returned waits in the queue.
    if (bind(listener, reinterpret_cast<const sockaddr*>(&where), length) != 0 || listen(listener, 8) != 0 ||
        !startDetachedThread([listener, bus = *bus, patience] { acceptForEver(listener, bus, patience); })) {
        close(listener);
        return "";
    }
    // The name has only letters, digits and hyphens, none of which need escaping in a D-Bus
    // address.
    return "unix:abstract=" + own.bytes;
}

}  // namespace korvane
