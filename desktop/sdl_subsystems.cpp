#include "desktop/sdl_subsystems.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>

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

// Whether a PipeWire server may be reached: one is named, or its socket is in its place.
bool pipeWireMayBeThere() {
    if (std::getenv("PIPEWIRE_REMOTE")) return true;
    std::string folder;
    for (const char* variable : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR"})
        if (const char* value = std::getenv(variable); value && *value && folder.empty()) folder = value;
    if (folder.empty()) folder = "/run/user/" + std::to_string(getuid());
    struct stat socket {};
    return stat((folder + "/pipewire-0").c_str(), &socket) == 0;
}

// SDL 3 (which SDL 2's name stands for on newer systems) tries PipeWire first, and PipeWire's
// client library, installed without PipeWire itself, says on standard error at each try that
// it has no configuration. Where no PipeWire server is, SDL is asked for the drivers the game
// plays through without one; a driver the player names stands (SDL lets the environment's
// variable win over this hint).
void chooseAudioDrivers() {
    if (pipeWireMayBeThere())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,alsa");
}
}  // namespace

std::unique_lock<std::timed_mutex> holdSdlStartsIfIdle() { return std::unique_lock(initLock(), std::try_to_lock); }

SdlSubsystems::SdlSubsystems(std::uint32_t flags) : flags_(flags) {
    const std::lock_guard hold(initLock());
    SDL_SetMainReady();
    // Qt ends the program on SIGINT and SIGTERM as it always has; SDL must not take them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (flags_ & SDL_INIT_AUDIO) chooseAudioDrivers();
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
