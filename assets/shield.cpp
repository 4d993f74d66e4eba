#include "assets/shield.h"

#include "assets/pixel_kit.h"

#include <algorithm>
#include <cmath>

namespace korvane::assets {

namespace {

// A squarish ellipse hugs a delta-winged ship far better than a round one: wing tips
// stay inside the shell although it keeps to the picture.
constexpr double kRoundness = 3.0;
constexpr double kRimPixels = 1.3;

}  // namespace

QImage shieldHit(const QImage& ship) {
    QImage image = ship.convertToFormat(QImage::Format_RGB32);
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    const double ax = cx - 1.2, ay = cy - 1.2;
    const double impactX = cx, impactY = 2.0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double dx = std::abs(x + 0.5 - cx) / ax, dy = std::abs(y + 0.5 - cy) / ay;
            const double u = std::pow(std::pow(dx, kRoundness) + std::pow(dy, kRoundness), 1.0 / kRoundness);
            const double rimDistance = (u - 1.0) * std::min(ax, ay);  // pixels outside the rim, roughly
            if (rimDistance > 2.5) continue;

            QRgb px = line[x];
            // Inside, the hull takes a cyan cast and the shell shows faintly, thickening
            // towards its surface.
            if (rimDistance < 0) {
                if (isShip(px)) px = blend(px, qRgb(120, 255, 255), 0.22);
                const double fill = 0.05 + 0.35 * std::pow(u, 6);
                px = addLight(px, 0, 150 * fill, 170 * fill);
            }
            const double rim = std::exp(-(rimDistance * rimDistance) / (kRimPixels * kRimPixels));
            const double impact = std::exp(-(std::pow(x + 0.5 - impactX, 2) + std::pow(y + 0.5 - impactY, 2) * 2.2) / 60.0);
            const double ripple = 0.5 + 0.5 * std::cos(std::hypot(x + 0.5 - impactX, (y + 0.5 - impactY) * 1.3) * 1.1);
            const double glow = rim * (0.75 + 0.6 * impact) + (rimDistance < 0 ? impact * 0.55 * ripple : 0);
            px = addLight(px, 90 * glow * glow + 200 * impact * rim, 235 * glow, 255 * glow);
            // The shot itself, splashing white where it meets the shell.
            const double splash = std::exp(-(std::pow(x + 0.5 - impactX, 2) + std::pow(y + 0.5 - impactY, 2)) / 7.0);
            px = addLight(px, 255 * splash, 255 * splash, 255 * splash);
            line[x] = px;
        }
    }
    return image;
}

}  // namespace korvane::assets
