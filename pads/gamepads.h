#pragma once
#include "pads/pad_actions.h"
#include "pads/pad_seats.h"
#include "pads/jolt_tally.h"

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

struct _SDL_GameController;

namespace korvane {

// Every game controller the platform knows, through SDL's game-controller layer, seated by
// order of connection. It is polled, never waited on: each poll takes in the pads plugged
// in and out since the last one and reads what the seated pads hold; with none plugged in,
// SDL is asked to look for new ones only a few times a second. Without SDL, or with
// no pad, every seat holds nothing; so until SDL has started, which it does on a thread of
// its own.
// Sets SDL's hints for the pads, once. SDL's hints are not guarded against its threads, so the
// game's main() calls it before anything of SDL's has a thread (the sound's start included);
// the first Gamepads calls it too, for a program that has not.
void chooseGamepadHints();

class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    void poll();
    // Whether SDL's game-controller layer is up, so that polls see the pads.
    bool started() const;
    // What the seat's pad held at the last poll: a button pressed and let go again between
    // two polls counts as held at the poll after it.
    PadActions held(int seat) const { return held_[static_cast<std::size_t>(seat)]; }
    // Held at the last poll, not at the one before.
    PadActions pressed(int seat) const { return pressed_[static_cast<std::size_t>(seat)]; }
    // Shakes the seat's pad, where it can: a short light pulse, or a long strong one.
    void rumble(int seat, Jolt jolt);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        PadReading tapped;  // buttons that went down since the last poll
    };
    // Whether this poll must ask SDL: always while a pad is plugged in or has just been
    // found, and a few times a second while none is.
    bool worthLooking();
    void takeEvents();
    void open(int deviceIndex);
    void close(int padId);
    PadReading read(Pad& pad) const;

    struct Start;
    std::shared_ptr<Start> start_;
    std::thread starter_;
    std::map<int, Pad> pads_;  // by SDL's instance id, which is never reused
    PadSeats seats_;
    std::array<PadActions, PadSeats::kSeats> held_{}, pressed_{};
    static constexpr std::chrono::milliseconds kLookForPadsEvery{250};
    std::chrono::steady_clock::time_point nextLook_{};
};

}  // namespace korvane
