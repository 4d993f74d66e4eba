#include "battle/routines.h"

#include <algorithm>

namespace korvane {

void PlacePanels(BattleModel& m) {
    m.Picture8().left = 10;
    m.Picture8().top = m.H - 10 - StatusPanel::kHeight;
    m.Picture7().top = 10;
    m.Picture7().left = m.W - 10 - StatusPanel::kWidth;
}

void FollowDrawingArea(World& w, float width, float height) {
    BattleModel& m = w.model();
    const float down = height - m.H;
    m.W = width;
    m.H = height;
    PlacePanels(m);
    // Player 1 flies along the bottom edge: its ship and its shots in flight keep their
    // distance to it. Player 2's row hangs from the top edge, which does not move.
    m.P1().top += down;
    m.Mis1().top += down;
    for (Line& line : m.linesOf(Side::One)) {
        line.Y1 += down;
        line.Y2 += down;
    }
    // A wall that came in past a ship leaves the ship against it, inside; the ship keeps
    // its speed, as it would had it only just reached the wall.
    for (Sprite& s : m.ship) s.left = std::clamp(s.left, 0.0f, std::max(0.0f, m.W - s.width));
}

}  // namespace korvane
