#pragma once
#include "pads/pad_actions.h"

#include <array>

namespace korvane {

// The Keys entries the rules read, written from two sources kept apart: the keyboard's keys
// and the two seats' pads. An entry is held while its key or a pad's button holds it, so
// letting go of one leaves the other holding.
class HeldKeys {
public:
    using Keys = std::array<double, 256>;
    explicit HeldKeys(Keys& keys) : keys_(keys) {}

    void keyDown(int code);
    void keyUp(int code);
    // What the seat's pad holds now; nothing for a seat without a pad or one to be ignored.
    void setPad(int seat, PadActions actions);
    void releaseAll();

private:
    void write(int code);
    bool padHolds(int code) const;

    Keys& keys_;
    std::array<bool, 256> keyboard_{};
    std::array<PadActions, 2> pads_{};
};

}  // namespace korvane
