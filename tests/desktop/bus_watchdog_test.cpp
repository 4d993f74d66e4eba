/*
 * Tests the relay placed between Qt and the session bus by playing both of its neighbours. A fake
 * bus listens on a unix socket, the test connects to the address the watchdog returns as Qt would,
 * and then accepts the relay's own connection on the bus side. Bytes must cross both ways, silence
 * with nothing asked must be tolerated, and a question left unanswered must end both connections.
 */
#include "desktop/bus_watchdog.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

namespace korvane::testing {
namespace {

// A stand-in for the session bus: a listening unix socket in a scratch folder.
struct FakeBus {
    // The process id keeps test programs running at once apart. This member must stay above
    // socketPath, which is built from it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("korvane-bus-" + std::to_string(getpid()));
    std::filesystem::path socketPath = folder / "bus";
    int listener = -1;

    FakeBus() {
        std::filesystem::create_directories(folder);
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        // The structure starts zeroed and the last byte is never written, so the path stays
        // terminated.
        std::strncpy(where.sun_path, socketPath.c_str(), sizeof where.sun_path - 1);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        EXPECT_EQ(listen(listener, 4), 0);
    }
    ~FakeBus() {
        close(listener);
        std::filesystem::remove_all(folder);
    }
    // The guid after the comma makes the watchdog pick the path out of a list of keys.
    std::string address() const { return "unix:path=" + socketPath.string() + ",guid=0123456789abcdef0123456789abcdef"; }
};

int connectToAbstract(const std::string& address) {
    const std::string prefix = "unix:abstract=";
    if (address.rfind(prefix, 0) != 0) return -1;
    const std::string name = address.substr(prefix.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path + 1, name.data(), name.size());
    // An abstract name starts with a zero byte and is measured by length, not by a terminator.
    // Passing the whole structure would make the trailing zeros part of the name, and the
    // connection would fail.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// What arrives on `fd` within `ms`: the bytes, "" at the end of the stream, "(nothing)" if none.
std::string readWithin(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    // A closed connection also counts as readable, so an end of stream gets past this line and is
    // told apart by recv.
    if (poll(&p, 1, ms) <= 0) return "(nothing)";
    char buffer[64];
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    return got <= 0 ? "" : std::string(buffer, static_cast<std::size_t>(got));
}

TEST(BusWatchdog, CarriesABusThatAnswersAndCutsOneThatStopsAnswering) {
    FakeBus bus;
    // The quiet wait below lasts 600 ms, twice this limit, so a watchdog that cut idle connections
    // would be caught.
    const std::string watched = watchedBusAddress(bus.address(), std::chrono::milliseconds(300));
    ASSERT_FALSE(watched.empty());
    const int qt = connectToAbstract(watched);
    ASSERT_GE(qt, 0);
    ASSERT_EQ(send(qt, "AUTH", 4, 0), 4);
    // Blocks until the relay connects to the bus.
    const int server = accept(bus.listener, nullptr, nullptr);
    ASSERT_GE(server, 0);
    EXPECT_EQ(readWithin(server, 2000), "AUTH") << "the question did not reach the bus";
    ASSERT_EQ(send(server, "OK", 2, 0), 2);
    EXPECT_EQ(readWithin(qt, 2000), "OK") << "the answer did not come back";

    // A quiet bus with nothing asked of it is left alone.
    EXPECT_EQ(readWithin(qt, 600), "(nothing)") << "a connection with nothing unanswered was cut";

    // Asked and never answered: the watchdog ends Qt's connection, and the bus's.
    ASSERT_EQ(send(qt, "Hello", 5, 0), 5);
    // Seeing the question arrive shows that the silence afterwards is the bus's, not a relay that
    // failed to pass it on.
    EXPECT_EQ(readWithin(server, 2000), "Hello");
    EXPECT_EQ(readWithin(qt, 5000), "") << "the unanswered connection was not cut";
    EXPECT_EQ(readWithin(server, 2000), "") << "the bus's end was left open";
    close(qt);
    close(server);
}

TEST(BusWatchdog, LeavesAddressesItCannotRelayToQt) {
    // Another transport, a disabled bus, no address, and a unix address without a socket to
    // connect to: each gives an empty string.
    for (const char* address : {"tcp:host=localhost,port=1234", "disabled:", "", "unix:tmpdir=/tmp"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(watchedBusAddress(address), "");
    }
}

}  // namespace
}  // namespace korvane::testing
