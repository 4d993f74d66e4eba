#pragma once
#include "desktop/sdl_subsystems.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct _SDL_Joystick;

namespace korvane::testing {

// A game controller that exists only in SDL, plugged in when made and unplugged when gone.
// Its buttons and axes reach the game at the game's next poll, through SDL as a real pad's.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void button(int sdlButton, bool down);
    void axis(int sdlAxis, int value);
    void unplug();

    // Every rumble SDL asked of the pad, as (heavy motor, light motor); (0, 0) ends one.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> rumbles;
    std::function<void()> onRumble;  // called after each is recorded

private:
    korvane::SdlSubsystems sdl_;
    int id_ = -1;  // SDL's instance id
    _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace korvane::testing
