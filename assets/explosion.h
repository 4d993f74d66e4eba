#pragma once
#include <QImage>

#include <cstdint>
#include <vector>

namespace korvane::assets {

// The ship blowing up, frame by frame, on the ship's own picture size and place: a
// white flash, a fireball that swells while the hull breaks into tumbling pieces, then
// smoke and a few embers dying out on black.
std::vector<QImage> explosionFrames(const QImage& ship, int frames, std::uint64_t seed);

}  // namespace korvane::assets
