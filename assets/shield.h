#pragma once
#include <QImage>

namespace korvane::assets {

// The ship inside its shield as a shot lands on it: a bright cyan shell filling the
// picture, brightest at the nose where enemy fire arrives, the hull washed in its light.
QImage shieldHit(const QImage& ship);

}  // namespace korvane::assets
