#pragma once
#include "battle/world.h"
#include "fleet/launch.h"

#include <array>
#include <string>

namespace korvane {

// The state of the ship selection screen's controls, kept apart from the widgets so
// the screen between rounds can be tested without a display.
struct SelectionPanel {
    static constexpr float kBoxWidth = 113, kBoxHeight = 81;  // outside; 109 x 77 inside
    bool previousEnabled = true;
    bool nextEnabled = true;
    bool crossShown = false;
    PictureId choice;  // Choice1 / Choice2
    float choiceLeft = 0, choiceTop = 0;  // in the box's inner coordinates
    std::array<std::string, 9> info;      // Info1(0..8) / Info2(0..8)
};

struct SelectionModel {
    std::array<SelectionPanel, 2> panel;
    bool playEnabled = true;
    bool refreshRunning = true;  // Timer1, every 50 ms
    bool computerIconShown = true;
    bool computerIconBorder = false;
};

// Creation: refills the catalogue and shows both players' entry-0 pictures (uncentred).
// A picture that cannot be loaded throws PictureError.
void CreateSelection(World& w, SelectionModel& s, const PictureSource& load);
// Activation: first available ships, crossed-out panels, disabled Play!; every step on its
// own, so a picture that fails to load is skipped.
void ActivateSelection(World& w, SelectionModel& s, const PictureSource& load);
// Both players' pictures centred in their boxes, as the activation leaves them; the screen
// does it as it is shown too, where activation comes late or never.
void CentreChoices(SelectionModel& s);
// Next (+1) or Previous (-1) for one player, skipping lost ships, with the ship's sound.
void StepChoice(World& w, SelectionModel& s, Side side, int direction, const PictureSource& load);
// The 50 ms refresh of the information labels.
void RefreshInfo(World& w, SelectionModel& s);
// A click on the computer icon.
void ToggleComputer(World& w, SelectionModel& s);

bool HasShip(const World& w, Side side);

}  // namespace korvane
