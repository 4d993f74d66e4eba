#include "tests/pads/virtual_pad.h"

#include "bench/probes/virtual_controller.h"

#include <gtest/gtest.h>

namespace korvane::testing {

namespace {
// What the pad answers SDL for a rumble it took. SDL 2 reads 0 as taken; sdl2-compat, which
// stands for SDL 2 on unstable, was seen to read the answer as SDL 3 does, where 0 is a
// refusal: it then takes the pad for one without motors and never sends the stop that ends a
// pulse. Which one this SDL is, is found out once, by one rumble of the first pad plugged in.
int gRumbleTaken = 0;
bool gRumbleAnswerKnown = false;

int recordRumble(void* pad, Uint16 low, Uint16 high) {
    auto* p = static_cast<VirtualPad*>(pad);
    p->rumbles.emplace_back(low, high);
    if (p->onRumble) p->onRumble();
    return gRumbleTaken;
}

void learnTheRumbleAnswer(SDL_Joystick* joystick) {
    if (gRumbleAnswerKnown || !joystick) return;
    if (SDL_JoystickRumble(joystick, 1, 1, 0) != 0) gRumbleTaken = 1;
    SDL_JoystickRumble(joystick, 0, 0, 0);
    gRumbleAnswerKnown = true;
}
}  // namespace

VirtualPad::VirtualPad() : sdl_(SDL_INIT_JOYSTICK) {
    EXPECT_TRUE(sdl_.started()) << SDL_GetError();
    joystick_ = bench::PlugInVirtualController("Korvane test pad", this, recordRumble);
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    learnTheRumbleAnswer(joystick_);
    rumbles.clear();
    id_ = SDL_JoystickInstanceID(joystick_);
}

VirtualPad::~VirtualPad() { unplug(); }

void VirtualPad::button(int sdlButton, bool down) {
    ASSERT_NE(joystick_, nullptr);
    SDL_JoystickSetVirtualButton(joystick_, sdlButton, down ? 1 : 0);
}

void VirtualPad::axis(int sdlAxis, int value) {
    ASSERT_NE(joystick_, nullptr);
    SDL_JoystickSetVirtualAxis(joystick_, sdlAxis, static_cast<Sint16>(value));
}

void VirtualPad::unplug() {
    // A null joystick_ marks a pad already unplugged, so the destructor can follow an explicit
    // unplug.
    if (!joystick_) return;
    // Device indices shift as pads come and go; the instance id does not.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
}

}  // namespace korvane::testing
