#pragma once
#include <cstdint>
#include <mutex>

namespace korvane {

// SDL serves the game's sound and gamepads, nothing else: it draws no window and leaves
// the signals to the program. Each holder starts the subsystems it uses (SDL counts them,
// so sound and gamepads share one initialisation) and stops them when it goes. Starting
// and stopping are serialised. Starting can take as long as the desktop's session bus or
// sound server takes to answer, so the game starts SDL only off its own thread.
class SdlSubsystems {
public:
    explicit SdlSubsystems(std::uint32_t flags);  // SDL_INIT_AUDIO, SDL_INIT_GAMECONTROLLER, ...
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

    // False when SDL could not start them: the game then goes on without.
    bool started() const { return started_; }

private:
    std::uint32_t flags_;
    bool started_ = false;
};

// SDL reads the environment as it starts. Whoever changes the environment while the game runs
// holds this first, so that no start is reading it meanwhile; it never waits for one, and
// holds nothing where a start is under way.
std::unique_lock<std::timed_mutex> holdSdlStartsIfIdle();

}  // namespace korvane
