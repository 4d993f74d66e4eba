#include "pads/menu_pads.h"

namespace korvane {

namespace {

// What a press gives on each screen; nothing where the screen takes no such command.
struct MenuButton {
    PadAction action;
    std::optional<MenuRequest> onSelection, onHelp;
};

constexpr MenuButton kMenuButtons[] = {
    {PadAction::Left, MenuRequest::Previous, std::nullopt},
    {PadAction::Right, MenuRequest::Next, std::nullopt},
    {PadAction::Start, MenuRequest::Play, MenuRequest::Play},
    {PadAction::Computer, MenuRequest::ComputerPlayer, std::nullopt},
    {PadAction::Help, MenuRequest::Help, MenuRequest::CloseHelp},
    // On the selection screen B quits only when held: the hold below.
    {PadAction::Cancel, std::nullopt, MenuRequest::CloseHelp},
};

}  // namespace

std::vector<SeatRequest> MenuPads::poll(const std::array<PadActions, 2>& held, const std::array<PadActions, 2>& pressed,
                                        Clock::time_point now, MenuScreen front) {
    std::vector<SeatRequest> requests;
    for (int seat = 0; seat < 2; ++seat) {
        const auto s = static_cast<std::size_t>(seat);
        for (const MenuButton& b : kMenuButtons) {
            if (!pressed[s].has(b.action)) continue;
            const auto& request = front == MenuScreen::Selection ? b.onSelection : b.onHelp;
            if (request) requests.push_back({seat, *request});
        }
        // A hold counts only while it is on the selection screen from its press to its end:
        // not one begun on the help screen (whose B closed it) nor one carried over from a round.
        std::optional<Clock::time_point>& since = holdingSince_[s];
        if (front != MenuScreen::Selection || !held[s].has(PadAction::Cancel))
            since.reset();
        else if (pressed[s].has(PadAction::Cancel))
            since = now;
        if (since && now - *since >= kHoldToQuit) {
            since.reset();
            requests.push_back({seat, MenuRequest::Quit});
        }
    }
    return requests;
}

}  // namespace korvane
