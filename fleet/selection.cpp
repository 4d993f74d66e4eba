/*
 * Keeps the selection screen's state in step with the world: each player's ShipIdx is the choice,
 * and pictures, labels and buttons follow from it. Creation fills the catalogue and sets MaxShip,
 * which activation and stepping rely on as they search the lost flags for a ship. A ShipIdx of -1
 * stands for no choice, and the steps that would look it up are guarded, so one player without
 * ships does not hold up the other.
 */
#include "fleet/selection.h"

#include "battle/guarded.h"
#include "common/number_text.h"
#include "fleet/catalogue.h"

#include <stdexcept>

namespace korvane {

namespace {

// Indexed by catalogue entry: 0 means the ship can still be chosen, anything else that it is lost.
const std::array<double, 26>& lostFlags(const World& w, Side side) {
    return side == Side::One ? w.game.Lost1 : w.game.Lost2;
}

int entryOf(const World& w, Side side) { return static_cast<int>(w.players[index(side)].ShipIdx); }

// A picture 60 wide gets a left of 113 / 2 - 30 = 26.5; one larger than the box gets a negative
// offset.
void centreChoice(SelectionPanel& p) {
    p.choiceLeft = SelectionPanel::kBoxWidth / 2 - p.choice.width() / 2;
    p.choiceTop = SelectionPanel::kBoxHeight / 2 - p.choice.height() / 2;
}

// Stops the -1 of a player without ships before the cast would make it a huge index.
std::size_t checkedEntry(int entry) {
    if (entry < 0) throw std::out_of_range("no ship chosen");
    return static_cast<std::size_t>(entry);
}

}  // namespace

bool HasShip(const World& w, Side side) {
    const auto& lost = lostFlags(w, side);
    // MaxShip is the last entry, not a count: at 1, entries 0 and 1 are looked at.
    for (int e = 0; e <= static_cast<int>(w.game.MaxShip); ++e)
        if (lost.at(static_cast<std::size_t>(e)) == 0) return true;
    return false;
}

void CreateSelection(World& w, SelectionModel& s, const PictureSource& load) {
    w.game.MaxShip = 1;
    fillCatalogue(w.catalogue, w.game);
    s.panel[0].choice = load(shipPictureName(w.catalogue, 0, Side::One));
    s.panel[1].choice = load(shipPictureName(w.catalogue, 0, Side::Two));
}

void ActivateSelection(World& w, SelectionModel& s, const PictureSource& load) {
    // Starting at -1 lets the search below, which steps before it tests, begin at entry 0. With
    // entry 0 lost and entry 1 not, it goes -1, 0, 1 and stops.
    guarded([&] { w.P1state().ShipIdx = -1; w.P2state().ShipIdx = -1; });
    for (Side side : kBothSides) {
        SelectionPanel& panel = s.panel[index(side)];
        PlayerState& p = w.player(side);
        bool hasShip = false;
        guarded([&] { hasShip = HasShip(w, side); });
        if (!hasShip) {
            panel.previousEnabled = false;
            panel.nextEnabled = false;
            panel.crossShown = true;
            s.playEnabled = false;
            s.refreshRunning = false;
        } else {
            guarded([&] {
                const auto& lost = lostFlags(w, side);
                // Ends only because HasShip found an entry whose flag is 0.
                do {
                    p.ShipIdx += 1;
                    if (p.ShipIdx > w.game.MaxShip) p.ShipIdx = 0;
                } while (lost.at(static_cast<std::size_t>(p.ShipIdx)) != 0);
            });
        }
    }
    if (w.game.VsComputer == 1) s.computerIconShown = false;
    for (Side side : kBothSides)
        guarded([&] {
            // A player still at -1 throws here before anything is loaded, so the panel keeps the
            // picture it had.
            s.panel[index(side)].choice = load(shipPictureName(w.catalogue, static_cast<int>(checkedEntry(entryOf(w, side))), side));
        });
    CentreChoices(s);
}

void CentreChoices(SelectionModel& s) {
    for (SelectionPanel& panel : s.panel) guarded([&] { centreChoice(panel); });
}

void StepChoice(World& w, SelectionModel& s, Side side, int direction, const PictureSource& load) {
    if (!HasShip(w, side)) return;  // its buttons are disabled; the search would never end
    PlayerState& p = w.player(side);
    const auto& lost = lostFlags(w, side);
    // Wraps at both ends: with MaxShip 1, stepping -1 from entry 0 gives -1, then 1. With a single
    // ship left the search comes back to it, and its picture and sound are given again.
    do {
        p.ShipIdx += direction;
        if (p.ShipIdx > w.game.MaxShip) p.ShipIdx = 0;
        if (p.ShipIdx < 0) p.ShipIdx = w.game.MaxShip;
    } while (lost.at(static_cast<std::size_t>(p.ShipIdx)) != 0);

    SelectionPanel& panel = s.panel[index(side)];
    const int entry = entryOf(w, side);
    panel.choice = load(shipPictureName(w.catalogue, entry, side));
    centreChoice(panel);
    w.events->report({BattleEventKind::ShipPresented, side, w.catalogue.ShipSound.at(static_cast<std::size_t>(entry))});
}

void RefreshInfo(World& w, SelectionModel& s) {
    const Catalogue& c = w.catalogue;
    using Column = std::string (*)(const Catalogue&, std::size_t);
    // The order is that of the info labels: row 0 is the name, row 7 the missiles. Label 8, the
    // laser type, is filled separately below.
    static constexpr std::array<Column, 8> kRows = {
        [](const Catalogue& c, std::size_t e) { return c.ShipName.at(e); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipWeight.at(e)); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipThrusters.at(e)); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipLaserPower.at(e)); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipShieldGens.at(e)); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipRegens.at(e)); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipHeatSinks.at(e)); },
        [](const Catalogue& c, std::size_t e) { return numberText(c.ShipMissiles.at(e)); },
    };
    // Each cell is guarded by itself, so a player without a ship keeps the old labels while the
    // other's are renewed.
    for (std::size_t row = 0; row < kRows.size(); ++row)
        for (Side side : kBothSides)
            guarded([&] { s.panel[index(side)].info[row] = kRows[row](c, checkedEntry(entryOf(w, side))); });
    // Only codes 0 to 4 are tried, so laserTypeText never returns nullptr here; another code
    // leaves label 8 unchanged.
    for (int code = 0; code <= 4; ++code)
        for (Side side : kBothSides)
            guarded([&] {
                if (c.ShipLaserType.at(checkedEntry(entryOf(w, side))) == code)
                    s.panel[index(side)].info[8] = laserTypeText(code);
            });
}

void ToggleComputer(World& w, SelectionModel& s) {
    if (w.game.VsComputer == 0) {
        s.computerIconBorder = true;
        w.game.VsComputer = 1;
    } else if (w.game.VsComputer == 1) {
        s.computerIconBorder = false;
        w.game.VsComputer = 0;
    }
}

}  // namespace korvane
