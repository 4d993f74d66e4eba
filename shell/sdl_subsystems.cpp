#include "shell/sdl_subsystems.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <mutex>

namespace korvane {

namespace {
std::timed_mutex& initLock() {
    static std::timed_mutex lock;
    return lock;
}

// Starting the sound can hang, holding the lock, for as long as a stalled sound server does:
// no other start or stop waits longer than this for it. A start that cannot have the lock in
// time goes without, as if SDL had refused; a stop leaves its subsystems running, which
// matters only as the program ends.
constexpr auto kLockWait = std::chrono::milliseconds(200);
}  // namespace

SdlSubsystems::SdlSubsystems(std::uint32_t flags) : flags_(flags) {
    const std::unique_lock hold(initLock(), kLockWait);
    if (!hold) return;
    SDL_SetMainReady();
    // Qt ends the program on SIGINT and SIGTERM as it always has; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(flags_) == 0;
}

SdlSubsystems::~SdlSubsystems() {
    if (!started_) return;
    const std::unique_lock hold(initLock(), kLockWait);
    if (!hold) return;
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace korvane
