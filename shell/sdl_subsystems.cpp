#include "shell/sdl_subsystems.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <mutex>

namespace korvane {

namespace {
std::mutex& initLock() {
    static std::mutex lock;
    return lock;
}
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
    const std::lock_guard hold(initLock());
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace korvane
