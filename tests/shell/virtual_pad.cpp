/*
 * Plugs a software game controller into SDL, so that tests can press buttons, move axes and pull
 * the pad out. Input goes in through the open joystick handle; rumble comes back through a
 * callback that records each request on the pad object.
 */
#include "tests/shell/virtual_pad.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <gtest/gtest.h>

namespace korvane::testing {

namespace {
int recordRumble(void* pad, Uint16 low, Uint16 high) {
    static_cast<VirtualPad*>(pad)->rumbles.emplace_back(low, high);
    return 0;
}
}  // namespace

VirtualPad::VirtualPad() : sdl_(SDL_INIT_JOYSTICK) {
    EXPECT_TRUE(sdl_.started()) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Korvane test pad";
    // SDL hands this pointer back to recordRumble, so the pad must stay at the same address while
    // attached.
    desc.userdata = this;
    desc.Rumble = recordRumble;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(device, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    id_ = SDL_JoystickInstanceID(joystick_);
    // A trigger at rest is the axis's lowest value.
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
}

// Runs before sdl_ is destroyed, so SDL is still up; after an earlier unplug() it does nothing.
VirtualPad::~VirtualPad() { unplug(); }

void VirtualPad::button(int sdlButton, bool down) {
    ASSERT_NE(joystick_, nullptr);
    SDL_JoystickSetVirtualButton(joystick_, sdlButton, down ? 1 : 0);
}

void VirtualPad::axis(int sdlAxis, int value) {
    ASSERT_NE(joystick_, nullptr);
    // The cast wraps values outside -32768 to 32767: 40000 would arrive as -25536.
    SDL_JoystickSetVirtualAxis(joystick_, sdlAxis, static_cast<Sint16>(value));
}

void VirtualPad::unplug() {
    if (!joystick_) return;
    // Device indices shift as pads come and go; the instance id does not.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    // Clearing the handle after closing makes later button() and axis() calls fail the test.
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
}

}  // namespace korvane::testing
