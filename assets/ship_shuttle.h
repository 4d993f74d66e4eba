#pragma once
#include "assets/damage.h"

#include <QImage>

namespace korvane::assets {

// "The Shuttle": a heavy white orbiter with black window frames, grey leading edges and
// three main engines, nose up, as player 1 sees it.
QImage drawShuttle();
// Where its wings, tail and engine pods give way as it is shot to pieces.
DamagePlan shuttleDamage();

}  // namespace korvane::assets
