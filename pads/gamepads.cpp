#include "pads/gamepads.h"

#include "desktop/sdl_subsystems.h"
#include "desktop/thread_start.h"
#include "pads/pad_watcher.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>

namespace korvane {

namespace {

struct Pulse {
    Uint16 low, high;  // the strengths of the heavy and the light motor
    Uint32 ms;
};
// By Jolt: nothing, a hit, a ship destroyed.
constexpr Pulse kPulses[] = {{0, 0, 0}, {0x2000, 0x6000, 120}, {0xFFFF, 0xFFFF, 800}};

// The buttons the game reads and where a reading keeps them.
constexpr std::pair<SDL_GameControllerButton, bool PadReading::*> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &PadReading::dpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &PadReading::dpadRight},
    {SDL_CONTROLLER_BUTTON_A, &PadReading::a},
    {SDL_CONTROLLER_BUTTON_B, &PadReading::b},
    {SDL_CONTROLLER_BUTTON_Y, &PadReading::y},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &PadReading::rightShoulder},
    {SDL_CONTROLLER_BUTTON_START, &PadReading::start},
    {SDL_CONTROLLER_BUTTON_BACK, &PadReading::back},
};

}  // namespace

void chooseGamepadHints() {
    static std::once_flag chosen;
    std::call_once(chosen, [] {
        // Whether a pad drives anything is the game's decision, taken from its own windows'
        // activation: SDL draws no window and must report pads whatever window is in front.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // PlayStation pads rumble over Bluetooth only in their extended report mode.
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS4_RUMBLE, "1");
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI_PS5_RUMBLE, "1");
    });
}

// Starting SDL reaches for the desktop's D-Bus buses, and a bus that hangs holds the start
// for as long as it hangs: the pads start on a thread of their own, and are polled once
// they have. The thread holds its own reference, so one left behind at exit frees nothing
// it still uses.
struct Gamepads::Start {
    std::optional<SdlSubsystems> sdl;
    std::atomic<bool> done{false};
};

Gamepads::Gamepads() : start_(std::make_shared<Start>()) {
    // Done already where the game's main() has run; otherwise (a test's own pads) here, before
    // the starter exists.
    chooseGamepadHints();
    // With no room for the thread, the game plays without pads.
    startThread(starter_, [start = start_] {
        start->sdl.emplace(SDL_INIT_GAMECONTROLLER);
        if (start->sdl->started() && gPadWatcher) gPadWatcher->padsStarted();
        start->done.store(true, std::memory_order_release);
    });
}

Gamepads::~Gamepads() {
    if (!starter_.joinable()) return;
    if (!start_->done.load(std::memory_order_acquire)) {
        starter_.detach();  // still waiting on the platform: the game does not wait with it
        return;
    }
    starter_.join();
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

bool Gamepads::started() const { return start_->done.load(std::memory_order_acquire) && start_->sdl->started(); }

void Gamepads::poll() {
    if (!started() || !worthLooking()) return;
    takeEvents();
    for (int seat = 0; seat < PadSeats::kSeats; ++seat) {
        PadActions now;
        if (const auto id = seats_.padAt(seat)) now = ActionsOf(read(pads_.at(*id)));
        const auto s = static_cast<std::size_t>(seat);
        pressed_[s] = now.newSince(held_[s]);
        held_[s] = now;
    }
    // A waiting pad's presses are for nobody: they must not count once it takes a seat.
    for (auto& [id, pad] : pads_)
        if (!seats_.seatOf(id)) pad.tapped = {};
}

bool Gamepads::worthLooking() {
    // With no pad plugged in, a poll is all SDL looking for new ones (udev, hidraw) each time
    // it is asked to pump its events: a pad SDL has already found announces itself in the
    // queue, which costs nothing to look at, and SDL looks for new ones a few times a
    // second. With nothing seated the seats already hold nothing, so skipping changes nothing.
    if (!pads_.empty() || SDL_HasEvent(SDL_CONTROLLERDEVICEADDED)) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextLook_) return false;
    nextLook_ = now + kLookForPadsEvery;
    return true;
}

void Gamepads::takeEvents() {
    // SDL's queue is shared with whatever else of the game uses SDL: only the controllers'
    // events mean anything here, the rest is let go. Polling also updates the pads' state.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto pad = pads_.find(event.cbutton.which); pad != pads_.end())
                for (const auto& [button, field] : kButtons)
                    if (event.cbutton.button == button) pad->second.tapped.*field = true;
            break;
        default:
            break;
        }
    }
}

void Gamepads::open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.contains(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    pads_[id].controller = controller;
    seats_.connect(id);
}

void Gamepads::close(int padId) {
    const auto pad = pads_.find(padId);
    if (pad == pads_.end()) return;
    SDL_GameControllerClose(pad->second.controller);
    pads_.erase(pad);
    seats_.disconnect(padId);
}

PadReading Gamepads::read(Pad& pad) const {
    SDL_GameController* c = pad.controller;
    auto down = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) == 1; };
    PadReading r;
    for (const auto& [button, field] : kButtons) r.*field = pad.tapped.*field || down(button);
    r.leftX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    r.rightTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    pad.tapped = {};
    return r;
}

void Gamepads::rumble(int seat, Jolt jolt) {
    const auto id = seats_.padAt(seat);
    if (!id || jolt == Jolt::None) return;
    const Pulse& p = kPulses[static_cast<std::size_t>(jolt)];
    // A pad without motors refuses, and that is all.
    SDL_GameControllerRumble(pads_.at(*id).controller, p.low, p.high, p.ms);
}

}  // namespace korvane
