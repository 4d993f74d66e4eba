#pragma once
#include "assets/ships.h"

#include <QImage>

#include <vector>

namespace korvane::assets {

// One row per ship and side: the ship, its shield hit, its damage stages and its
// explosion frames, each on its black box over a slate ground, for looking them over.
QImage contactSheet(const std::vector<ShipPictures>& ships);

}  // namespace korvane::assets
