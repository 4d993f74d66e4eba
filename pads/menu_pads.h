#pragma once
#include "pads/pad_actions.h"

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace korvane {

// What a pad asks of the screens between rounds. Previous and Next are for the pad's own
// player; the others are the same from either pad.
enum class MenuRequest { Previous, Next, Play, ComputerPlayer, Help, CloseHelp, Quit };

struct SeatRequest {
    int seat;
    MenuRequest request;
    bool operator==(const SeatRequest&) const = default;
};

// The screen the pads speak to: the selection screen, or the help screen in front of it.
enum class MenuScreen { Selection, Help };

// The pads on the selection and help screens. On the selection screen the d-pad or stick
// steps the player's choice, Start plays, Y hands player 2 to the computer and back, Back
// opens the help screen, and B held for a second quits: a shorter press does nothing, so
// that no one quits by accident. On the help screen B or Back closes it and Start plays;
// nothing else reaches the selection screen behind it. A stays out of it all, since a
// player still firing as a round ends would start the next one.
class MenuPads {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kHoldToQuit{1000};

    // One poll: what each seat's pad holds and what it pressed since the last poll, the
    // time, and the screen in front. The requests, seat by seat.
    std::vector<SeatRequest> poll(const std::array<PadActions, 2>& held, const std::array<PadActions, 2>& pressed,
                                  Clock::time_point now, MenuScreen front);
    // A new selection screen: no press begun on another counts any more.
    void forget() { holdingSince_ = {}; }

private:
    // When each seat's B went down on the selection screen, while it stays held there.
    std::array<std::optional<Clock::time_point>, 2> holdingSince_{};
};

}  // namespace korvane
