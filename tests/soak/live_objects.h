#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace korvane::testing {

// Counts the QObjects of the program that are alive, through the hooks Qt keeps for its
// debugging tools, from the moment it is created until it is destroyed.
class LiveObjects {
public:
    LiveObjects();
    ~LiveObjects();
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    std::size_t objects() const;
    // How many of each class, by the name Qt knows it by, for the messages of a failure.
    std::map<std::string, int> classes() const;
    // Timers running on the user-interface thread, QTimers and QObject::startTimer alike.
    std::size_t runningTimers() const;
};

// Bytes the program holds on its heap now.
std::size_t heapBytesInUse();

}  // namespace korvane::testing
