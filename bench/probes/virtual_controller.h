#pragma once
// A game controller that exists only in SDL, for the bench's probes and the tests: plugged in
// with every button and axis of the standard layout, its triggers at rest, and opened so its
// buttons and axes can be set. SDL's joystick subsystem must be running. nullptr on failure.
#define SDL_MAIN_HANDLED
#include <SDL.h>

namespace korvane::bench {

using RumbleCallback = int(SDLCALL*)(void* userdata, Uint16 low, Uint16 high);

inline SDL_Joystick* PlugInVirtualController(const char* name, void* userdata = nullptr,
                                             RumbleCallback rumble = nullptr) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    desc.userdata = userdata;
    desc.Rumble = rumble;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* pad = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    if (!pad) return nullptr;
    // A trigger at rest is the axis's lowest value.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    return pad;
}

}  // namespace korvane::bench
