/*
 * The constructor reads the environment once and builds a fixed list of socket paths, which the
 * other methods then examine. changed() only stats them and compares with what its previous call
 * stored, while the two listening checks try real connections and leave that memory alone. A
 * socket file can outlive its server, so a change is a hint and a connection is the test.
 */
#include "sound/sound_server_signs.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace korvane {

SoundServerSigns::SoundServerSigns() {
    // PULSE_SERVER lists servers by address, separated by spaces: "unix:/path", "/path",
    // "tcp:host", "{machine-id}unix:/path", ...
    if (const char* named = std::getenv("PULSE_SERVER")) {
        std::istringstream addresses(named);
        for (std::string address; addresses >> address;) {
            // "{id}unix:/run/p" loses its braces, then "unix:", and is watched as "/run/p";
            // "tcp:host" has no path to stat.
            if (const auto brace = address.find('}'); address.front() == '{' && brace != std::string::npos)
                address.erase(0, brace + 1);
            if (address.rfind("unix:", 0) == 0) address.erase(0, 5);
            if (address.front() == '/')
                pulsePaths_.push_back(address);
            else
                unwatchable_ = true;
        }
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string runtimeDir = runtime && *runtime ? runtime : "/run/user/" + std::to_string(getuid());
    pulsePaths_.push_back(runtimeDir + "/pulse/native");
    pulsePaths_.push_back("/var/run/pulse/native");  // a server for the whole machine
    paths_ = pulsePaths_;
    const char* pipewireDir = std::getenv("PIPEWIRE_RUNTIME_DIR");
    paths_.push_back((pipewireDir && *pipewireDir ? std::string(pipewireDir) : runtimeDir) + "/pipewire-0");
}

// Each path gives its inode mixed with its device, or 0 when stat fails, in the order of paths_.
// The first call returns true even with no socket present, as last_ is still empty.
bool SoundServerSigns::changed() {
    std::vector<unsigned long long> now;
    for (const std::string& path : paths_) {
        struct stat file {};
        now.push_back(stat(path.c_str(), &file) == 0 ? static_cast<unsigned long long>(file.st_ino) ^
                                                             (static_cast<unsigned long long>(file.st_dev) << 40)
                                                     : 0);
    }
    const bool differs = now != last_;
    last_ = std::move(now);
    return differs || unwatchable_;
}

bool SoundServerSigns::answers(const std::string& path) {
    sockaddr_un address{};
    // The path must leave room for its terminating zero, which the copy below includes.
    if (path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // A socket left behind by a server that died refuses at once; a full backlog says
    // someone listens. Neither waits.
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const int result = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // errno is read before close(), which could overwrite it.
    const bool answered = result == 0 || errno == EAGAIN;
    close(probe);
    return answered;
}

bool SoundServerSigns::listening() const {
    for (const std::string& path : paths_)
        if (answers(path)) return true;
    return false;
}

// Leaves out the pipewire-0 socket, which is only in paths_, so this can be false while
// listening() is true.
bool SoundServerSigns::pulseServerListening() const {
    for (const std::string& path : pulsePaths_)
        if (answers(path)) return true;
    return false;
}

}  // namespace korvane
