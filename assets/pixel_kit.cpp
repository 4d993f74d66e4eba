/*
 * Pixel arithmetic and repeatable noise for the effects. grain hashes a lattice point and the seed
 * without keeping any state, and smoothNoise blends the four grains around a point. The colour
 * helpers round and clamp through channel and return opaque pixels.
 */
#include "assets/pixel_kit.h"

#include <algorithm>
#include <cmath>

namespace korvane::assets {

namespace {

std::uint64_t mixBits(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

double grain(int x, int y, std::uint64_t seed) {
    // The unsigned casts keep x in the upper half and y in the lower; a negative y would otherwise
    // spill over x.
    const std::uint64_t key = seed * 0x9e3779b97f4a7c15ULL ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                              static_cast<std::uint32_t>(y);
    // Keeps 53 bits, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(mixBits(key) >> 11) * (1.0 / 9007199254740992.0);
}

double smoothNoise(double x, double y, std::uint64_t seed) {
    // floor also serves negative coordinates: -0.3 belongs to cell -1 with 0.7 as its fraction.
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    auto fade = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = fade(x - fx), ty = fade(y - fy);
    const double top = grain(ix, iy, seed) + (grain(ix + 1, iy, seed) - grain(ix, iy, seed)) * tx;
    const double bottom = grain(ix, iy + 1, seed) + (grain(ix + 1, iy + 1, seed) - grain(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

// The three channels count together: (15, 15, 15) is background, (16, 15, 15) is ship.
bool isShip(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 45; }

QRgb blend(QRgb under, QRgb over, double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    return qRgb(channel(qRed(under) + (qRed(over) - qRed(under)) * amount),
                channel(qGreen(under) + (qGreen(over) - qGreen(under)) * amount),
                channel(qBlue(under) + (qBlue(over) - qBlue(under)) * amount));
}

QRgb addLight(QRgb under, double r, double g, double b) {
    return qRgb(channel(qRed(under) + r), channel(qGreen(under) + g), channel(qBlue(under) + b));
}

QRgb scaled(QRgb pixel, double factor) {
    return qRgb(channel(qRed(pixel) * factor), channel(qGreen(pixel) * factor), channel(qBlue(pixel) * factor));
}

}  // namespace korvane::assets
