// The twice-a-second status tick (StatusTick) and the laser colours (LaserColours).
#include "battle/guarded.h"
#include "battle/routines.h"
#include "common/number_text.h"

#include <array>

namespace korvane {

namespace {

constexpr double kRegenStep = 10;      // shield points per re-generator and status tick
constexpr double kShieldFloor = -250;  // however hard it is hit, a shield recovers from here

// Runs one step for player 1 and then for player 2, each player's part on its own.
template <typename Step>
void forBoth(World& w, Step&& step) {
    for (Side side : kBothSides) guarded([&] { step(w.player(side), w.model().panelOf(side)); });
}

// The line colour of a laser by its power: the first band that holds wins.
struct PowerBand {
    bool (*holds)(double power);
    int colour;
};

constexpr std::array<PowerBand, 6> kBands = {{
    {[](double p) { return p >= 1 && p < 2; }, colour::LightRed},
    {[](double p) { return p >= 2 && p < 3; }, colour::Yellow},
    {[](double p) { return p >= 3 && p < 4; }, colour::White},
    {[](double p) { return p >= 4 && p < 5; }, colour::LightBlue},
    {[](double p) { return p >= 5; }, colour::LightCyan},
    {[](double p) { return p < 1; }, colour::Red},
}};

}  // namespace

void StatusTick(World& w) {
    forBoth(w, [](PlayerState& p, StatusPanel&) {
        if (p.Missiles < 0) p.Missiles = 0;
    });
    forBoth(w, [](PlayerState& p, StatusPanel& panel) { panel.missileCount = numberText(p.Missiles); });
    forBoth(w, [](PlayerState& p, StatusPanel&) { p.Heat = p.Heat - p.HeatSinks; });
    forBoth(w, [](PlayerState& p, StatusPanel&) {
        if (p.Heat < 0) p.Heat = 0;
    });
    // The bars are drawn before the shield regenerates: they show the shield the hits left.
    forBoth(w, [](PlayerState& p, StatusPanel& panel) {
        panel.hull.setBarWidth(p.Hull < 0 ? 0.0f : static_cast<float>(p.Hull));
    });
    forBoth(w, [](PlayerState& p, StatusPanel& panel) {
        panel.shield.setBarWidth(p.Shield < 0 ? 0.0f : static_cast<float>(p.Shield));
    });
    forBoth(w, [](PlayerState& p, StatusPanel& panel) { panel.heat.setBarWidth(static_cast<float>(p.Heat)); });
    forBoth(w, [](PlayerState& p, StatusPanel&) {
        if (p.Shield < p.ShieldMax) p.Shield = p.Shield + kRegenStep * p.Regen;
    });
    forBoth(w, [](PlayerState& p, StatusPanel&) {
        if (p.Shield > p.ShieldMax) p.Shield = p.ShieldMax;
    });
    forBoth(w, [](PlayerState& p, StatusPanel&) {
        if (p.Shield < kShieldFloor) p.Shield = kShieldFloor;
    });
}

void LaserColours(World& w) {
    for (Side side : kBothSides) {
        const double power = w.player(side).Power;
        for (const PowerBand& band : kBands)
            if (band.holds(power))
                for (Line& line : w.model().linesOf(side)) line.colour = band.colour;
    }
}

}  // namespace korvane
