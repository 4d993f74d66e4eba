#pragma once
#include <system_error>
#include <thread>
#include <utility>

namespace korvane {

// The game's own threads are helpers it can go without (the sound, the pads' start, the
// question to the session bus): where the system has no room for one more thread (an
// address-space limit, a thread limit), the game plays on without it rather than end.

// Starts `body` on `thread`; false, with nothing started, when no thread could be made.
template <class Body>
bool startThread(std::thread& thread, Body&& body) noexcept {
    try {
        thread = std::thread(std::forward<Body>(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Starts `body` on a thread nobody waits for.
template <class Body>
bool startDetachedThread(Body&& body) noexcept {
    std::thread thread;
    if (!startThread(thread, std::forward<Body>(body))) return false;
    thread.detach();
    return true;
}

}  // namespace korvane
