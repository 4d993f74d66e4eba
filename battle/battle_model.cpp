/*
 * Converts bar values to pixels and lays out the starting battle state, with every line and
 * missile hidden and the two panels differing only in their hull bars.
 */
#include "battle/battle_model.h"

#include <algorithm>

namespace korvane {

bool BarBox::setBarWidth(float units) {
    // Written as a negation so that a NaN scale is refused along with zero and negative ones,
    // leaving the old width in place.
    if (!(scale > 0)) return false;
    barPixels = units * kWidth / scale;
    return true;
}

// barPixels itself may lie outside the box; only the drawn width is limited.
float BarBox::shownBarPixels() const { return std::clamp(barPixels, 0.0f, kWidth); }

namespace {

StatusPanel designPanel(float hullBarPixels) {
    StatusPanel p;
    p.hull = {8, 8, 1.665f, hullBarPixels, colour::Yellow};
    p.shield = {8, 24, 1.665f, BarBox::kWidth, colour::LightCyan};
    p.heat = {8, 40, 16.65f, BarBox::kWidth, colour::LightRed};
    return p;
}

}  // namespace

BattleModel::BattleModel() {
    // Where the design leaves the lines and missiles; every routine places them before showing them.
    for (int i = 0; i < 5; ++i) {
        const float width = i < kPulseLines ? 2.0f : 1.0f;
        lines[0][i] = {136.0f + 16 * i, 168, 136.0f + 16 * i, 192, colour::LightRed, width, false};
        lines[1][i] = {464.0f + 16 * i, 40, 464.0f + 16 * i, 64, colour::LightRed, width, false};
    }
    for (auto& m : missile) {
        m.width = 10;
        m.height = 20;
        m.shown = false;
    }
    panel[0] = designPanel(185);
    panel[1] = designPanel(129);
}

}  // namespace korvane
