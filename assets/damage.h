#pragma once
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <vector>

namespace korvane::assets {

// A part of the ship that is torn away from a damage stage on (stages count from 1).
struct Breakage {
    int stage;
    QPointF at;     // picture pixels
    double radius;  // pixels
};

struct DamagePlan {
    std::vector<Breakage> breakages;
    QRectF hull;         // where hits land: the airframe, not the exhaust below it
    std::uint64_t seed;  // where the scorch marks, holes and sparks fall
};

inline constexpr int kDamageStages = 6;

// The ship at each damage stage, each stage keeping every wound of the one before and
// adding its own: scorch marks first, then holes and sparks, then missing parts, until
// the last is close to a wreck. Same size as the ship, ship at the same place.
std::vector<QImage> damageStages(const QImage& ship, const DamagePlan& plan);

}  // namespace korvane::assets
