#pragma once
#include "assets/damage.h"

#include <QImage>

namespace korvane::assets {

// "Light attack Craft": a small, sharp fighter in gunmetal with red wing flashes,
// nose up, as player 1 sees it.
QImage drawFighter();
// Where its wings and tail give way as it is shot to pieces.
DamagePlan fighterDamage();

}  // namespace korvane::assets
