#include "desktop/sdl_subsystems.h"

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

// A start can hang, holding the lock, for as long as a stalled sound server or D-Bus bus
// does. Starts run on threads of their own and wait their turn however long it takes; a
// stop, which the game's own thread makes as the program ends, waits no longer than this
// and otherwise leaves its subsystems running, which matters only as the program ends.
constexpr auto kStopWait = std::chrono::milliseconds(200);
}  // namespace

SdlSubsystems::SdlSubsystems(std::uint32_t flags) : flags_(flags) {
    const std::lock_guard hold(initLock());
    SDL_SetMainReady();
    // Qt ends the program on SIGINT and SIGTERM as it always has; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(flags_) == 0;
}

SdlSubsystems::~SdlSubsystems() {
    if (!started_) return;
    const std::unique_lock hold(initLock(), kStopWait);
    if (!hold) return;
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace korvane
