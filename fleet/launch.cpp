/*
 * Turns the two chosen ShipIdx values into a round ready to play. Both players are equipped before
 * the frame loops run, because those loops take their bounds from the players' own ExFrames and
 * DamFrames. Ready is set last, so a load that throws leaves it as it was.
 */
#include "fleet/launch.h"

#include "fleet/catalogue.h"

namespace korvane {

void LaunchRound(World& w, const PictureId& choice1, const PictureId& choice2, const PictureSource& load) {
    // Every round is played on a battle screen built anew from its design.
    if (!w.screen || w.screen->closed) w.screen = std::make_shared<BattleModel>();
    BattleModel& m = w.model();

    m.current[0] = choice1;
    m.current[1] = choice2;

    const int entry1 = static_cast<int>(w.P1state().ShipIdx);
    const int entry2 = static_cast<int>(w.P2state().ShipIdx);
    EquipShip(w.P1state(), w.catalogue, entry1);
    EquipShip(w.P2state(), w.catalogue, entry2);
    w.shipsInPlay = {w.P1state().ShipIdx, w.P2state().ShipIdx};

    m.shieldHit[0] = load(shieldHitPictureName(w.catalogue, entry1, Side::One));
    m.shieldHit[1] = load(shieldHitPictureName(w.catalogue, entry2, Side::Two));

    for (Side side : kBothSides) {
        const int entry = side == Side::One ? entry1 : entry2;
        const PlayerState& p = w.player(side);
        // The bound is inclusive: an ExFrames of 3 loads four pictures, frames 0 to 3.
        for (int k = 0; k <= static_cast<int>(p.ExFrames); ++k)
            m.explosion[index(side)].at(static_cast<std::size_t>(k)) =
                load(explosionFrameName(w.game, w.catalogue, entry, side, k));
        for (int k = 0; k <= static_cast<int>(p.DamFrames); ++k)
            m.damage[index(side)].at(static_cast<std::size_t>(k)) =
                load(damageFrameName(w.game, w.catalogue, entry, side, k));
    }

    w.game.StripBuf.clear();
    // Pending events run while Ready still has its earlier value.
    w.host->deliverEvents();
    w.game.Ready = 1;
}

}  // namespace korvane
