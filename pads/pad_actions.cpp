/*
 * Turns one controller reading into a set of actions, and gives the virtual key each battle action
 * stands for at each seat. ActionsOf knows neither seat nor screen; the seat enters only in
 * PadKey. Neither keeps state, so a press shows only when two results are compared.
 */
#include "pads/pad_actions.h"

#include "battle/controls.h"

namespace korvane {

namespace {

struct ButtonAction {
    bool PadReading::*button;
    PadAction action;
};

// Rows only add actions: B sets Missile and Cancel together, and either B or the right shoulder is
// enough for Missile.
constexpr ButtonAction kButtons[] = {
    {&PadReading::dpadLeft, PadAction::Left}, {&PadReading::dpadRight, PadAction::Right},
    {&PadReading::a, PadAction::Fire},        {&PadReading::b, PadAction::Missile},
    {&PadReading::rightShoulder, PadAction::Missile}, {&PadReading::y, PadAction::Overload},
    {&PadReading::start, PadAction::Start},           {&PadReading::y, PadAction::Computer},
    {&PadReading::back, PadAction::Help},             {&PadReading::b, PadAction::Cancel},
};

// The battle's pad actions and the keys they stand for, player 1 and player 2, in the order
// of PadAction.
constexpr std::array<std::array<int, 2>, kBattleActionCount> kActionKeys = {{
    /* Left */ {vk::Z, vk::Left},
    /* Right */ {vk::X, vk::Right},
    /* Fire */ {vk::C, vk::Up},
    /* Missile */ {vk::F, vk::Down},
    /* Overload */ {vk::G, vk::End},
}};

}  // namespace

PadActions ActionsOf(const PadReading& reading) {
    PadActions actions;
    for (const ButtonAction& b : kButtons)
        if (reading.*b.button) actions.set(b.action);
    // The limits are exclusive: -10922 gives nothing, -10923 gives Left. D-pad left with the stick
    // right sets both.
    if (reading.leftX < -kStickDeadZone) actions.set(PadAction::Left);
    if (reading.leftX > kStickDeadZone) actions.set(PadAction::Right);
    if (reading.rightTrigger > kTriggerPoint) actions.set(PadAction::Fire);
    return actions;
}

int PadKey(int seat, PadAction action) {
    const auto a = static_cast<std::size_t>(action);
    // Start (5) and later actions have no key and give -1. The seat is not checked: it must be 0
    // or 1.
    return a < kBattleActionCount ? kActionKeys[a][static_cast<std::size_t>(seat)] : -1;
}

}  // namespace korvane
