// The end of a hit flash and the damage frames: ShowDamage.
#include "battle/routines.h"
#include "common/int.h"

namespace korvane {

namespace {

// When a flash runs out the ship shows its damage stage: frame 0 for the highest hull
// below full, frame DamFrames for the lowest. At full hull the index is -1, which names
// no frame, and the stored picture simply comes back.
void EndFlash(World& w, Side side) {
    PlayerState& p = w.player(side);
    BattleModel& m = w.model();
    p.HitFlash = 0;
    const double k = Int((p.DamFrames + 1) * (p.Hull / p.StartHull));
    const double frame = p.DamFrames - k;
    auto& frames = m.damage[index(side)];
    if (frame >= 0 && frame < static_cast<double>(frames.size()))
        m.current[index(side)] = frames[static_cast<std::size_t>(frame)];
    // A damaged dual ultra-pulse laser loses one of its guns.
    if (p.LaserType == laser::DualUltraPulse && frame >= 1) p.LaserType = laser::UltraPulse;
    m.shipOf(side).setPicture(m.current[index(side)]);
}

}  // namespace

void ShowDamage(World& w) {
    // The test for 1 comes before the count-down: a counter found at 1 ends at 0.
    for (Side side : kBothSides)
        if (w.player(side).HitFlash == 1) EndFlash(w, side);
    for (Side side : kBothSides) {
        PlayerState& p = w.player(side);
        if (p.HitFlash > 0) p.HitFlash = p.HitFlash - 1;
    }
}

}  // namespace korvane
