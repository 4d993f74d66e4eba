/*
 * Merges keyboard and pad state into the Keys table it refers to, which must outlive it. Each
 * change is stored in its own source first, and write then recomputes the entry from both.
 */
#include "pads/held_keys.h"

namespace korvane {

namespace {
bool inTable(int code) { return code >= 0 && code < 256; }
}  // namespace

void HeldKeys::keyDown(int code) {
    if (!inTable(code)) return;
    keyboard_[static_cast<std::size_t>(code)] = true;
    write(code);
}

void HeldKeys::keyUp(int code) {
    if (!inTable(code)) return;
    keyboard_[static_cast<std::size_t>(code)] = false;
    write(code);
}

void HeldKeys::setPad(int seat, PadActions actions) {
    PadActions& held = pads_[static_cast<std::size_t>(seat)];
    // An unchanged pad costs no writes; a changed one rewrites every battle entry, so released
    // actions are cleared too.
    if (held == actions) return;
    held = actions;
    for (std::size_t a = 0; a < kBattleActionCount; ++a) write(PadKey(seat, static_cast<PadAction>(a)));
}

void HeldKeys::releaseAll() {
    keyboard_.fill(false);
    pads_.fill(PadActions{});
    // Clears the whole table, including entries set by others.
    keys_.fill(0);
}

bool HeldKeys::padHolds(int code) const {
    for (int seat = 0; seat < 2; ++seat)
        for (std::size_t a = 0; a < kBattleActionCount; ++a) {
            const auto action = static_cast<PadAction>(a);
            if (pads_[static_cast<std::size_t>(seat)].has(action) && PadKey(seat, action) == code) return true;
        }
    return false;
}

void HeldKeys::write(int code) {
    // With Z and player 1's pad Left both held, releasing Z leaves the entry at 1.
    keys_[static_cast<std::size_t>(code)] = keyboard_[static_cast<std::size_t>(code)] || padHolds(code) ? 1 : 0;
}

}  // namespace korvane
