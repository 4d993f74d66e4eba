// The pads on the selection and help screens, as plain records: what each press asks for on
// each screen, and the hold of B that quits.
#include "pads/menu_pads.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Requests = std::vector<SeatRequest>;

PadActions just(PadAction a) {
    PadActions actions;
    actions.set(a);
    return actions;
}

struct PressCase {
    const char* name;
    PadAction action;
    std::optional<MenuRequest> onSelection, onHelp;
};

TEST(MenuPads, EachPressAsksForItsCommandOnEachScreenFromEitherPad) {
    const PressCase cases[] = {
        {"left", PadAction::Left, MenuRequest::Previous, std::nullopt},
        {"right", PadAction::Right, MenuRequest::Next, std::nullopt},
        {"Start", PadAction::Start, MenuRequest::Play, MenuRequest::Play},
        {"Y", PadAction::Computer, MenuRequest::ComputerPlayer, std::nullopt},
        {"Back", PadAction::Help, MenuRequest::Help, MenuRequest::CloseHelp},
        {"B, short", PadAction::Cancel, std::nullopt, MenuRequest::CloseHelp},
        {"A", PadAction::Fire, std::nullopt, std::nullopt},
        {"right shoulder", PadAction::Missile, std::nullopt, std::nullopt},
    };
    const auto now = MenuPads::Clock::now();
    for (const PressCase& c : cases)
        for (int seat = 0; seat < 2; ++seat)
            for (MenuScreen front : {MenuScreen::Selection, MenuScreen::Help}) {
                MenuPads menu;
                std::array<PadActions, 2> down{};
                down[static_cast<std::size_t>(seat)] = just(c.action);
                const auto& want = front == MenuScreen::Selection ? c.onSelection : c.onHelp;
                const Requests expected = want ? Requests{{seat, *want}} : Requests{};
                EXPECT_EQ(menu.poll(down, down, now, front), expected)
                    << c.name << " on pad " << seat + 1 << (front == MenuScreen::Help ? ", help in front" : "");
                EXPECT_EQ(menu.poll(down, {}, now + 10ms, front), Requests{}) << c.name << ": held, it asks once";
            }
}

// Polls every 50 ms from t = 0 with B held on pad 1 as `held` says at each poll (pressed at
// the first poll that holds it after one that does not); the times at which Quit came.
std::vector<int> quitsAt(const std::vector<bool>& held, MenuScreen front = MenuScreen::Selection,
                         bool heldBefore = false, int helpUntilMs = -1) {
    MenuPads menu;
    const auto start = MenuPads::Clock::now();
    std::vector<int> quits;
    bool before = heldBefore;
    for (std::size_t i = 0; i < held.size(); ++i) {
        const int ms = static_cast<int>(i) * 50;
        std::array<PadActions, 2> down{}, pressed{};
        if (held[i]) down[0] = just(PadAction::Cancel);
        if (held[i] && !before) pressed[0] = just(PadAction::Cancel);
        before = held[i];
        const MenuScreen screen = ms <= helpUntilMs ? MenuScreen::Help : front;
        for (const SeatRequest& r : menu.poll(down, pressed, start + std::chrono::milliseconds(ms), screen))
            if (r.request == MenuRequest::Quit) quits.push_back(ms);
    }
    return quits;
}

TEST(MenuPads, HoldingBASecondOnTheSelectionScreenQuitsOnceAndNothingShorterDoes) {
    const std::vector<bool> second(21, true);  // 0 ... 1000 ms
    EXPECT_EQ(quitsAt(second), std::vector<int>{1000});
    std::vector<bool> longer(60, true);
    EXPECT_EQ(quitsAt(longer), std::vector<int>{1000}) << "held on, it quits once";

    std::vector<bool> short_(20, true);  // let go at 950 ms...
    short_.push_back(false);
    short_.insert(short_.end(), 10, true);  // ... and held again for half a second
    EXPECT_EQ(quitsAt(short_), std::vector<int>{}) << "two shorter presses never add up";

    EXPECT_EQ(quitsAt(longer, MenuScreen::Help), std::vector<int>{}) << "on the help screen B only closes it";
    // The press that closed the help screen, held on once the selection screen is in front.
    EXPECT_EQ(quitsAt(longer, MenuScreen::Selection, false, 100), std::vector<int>{});
    // B held as missiles through the round's end: the hold must begin on this screen.
    EXPECT_EQ(quitsAt(longer, MenuScreen::Selection, true), std::vector<int>{});
}

TEST(MenuPads, ANewSelectionScreenForgetsAHoldBegunOnTheLastOne) {
    MenuPads menu;
    const auto start = MenuPads::Clock::now();
    const std::array<PadActions, 2> b = {PadActions{}, just(PadAction::Cancel)};
    EXPECT_EQ(menu.poll(b, b, start, MenuScreen::Selection), Requests{});
    menu.forget();
    EXPECT_EQ(menu.poll(b, {}, start + 1500ms, MenuScreen::Selection), Requests{});
    EXPECT_EQ(menu.poll(b, b, start + 1600ms, MenuScreen::Selection), Requests{});
    EXPECT_EQ(menu.poll(b, {}, start + 2600ms, MenuScreen::Selection), (Requests{{1, MenuRequest::Quit}}))
        << "pad 2's hold quits too";
}

}  // namespace
}  // namespace korvane
