#pragma once
#include <QImage>

#include <string>
#include <vector>

namespace korvane::assets {

// Every picture of one ship as one player sees it. All of them have the ship's size,
// with the ship at the same place, so the game can swap one for another on a sprite.
struct ShipPictures {
    std::string digit;  // the ship's picture id in file names
    char side;          // 'a' nose up for player 1, 'b' nose down for player 2
    QImage ship;
    QImage shieldHit;
    std::vector<QImage> damage;     // stage 1 (scratched) to the last (a wreck)
    std::vector<QImage> explosion;  // flash to embers
};

// Both ships, side a then side b of each, in catalogue order.
std::vector<ShipPictures> drawShips();

}  // namespace korvane::assets
