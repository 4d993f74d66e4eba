#pragma once
#include <QImage>
#include <QRgb>

#include <cstdint>

namespace korvane::assets {

// Per-pixel helpers for the effects that are easier to reason about pixel by pixel than
// as painted shapes: damage, shield glow and fire.

// A repeatable value in [0, 1) for a whole-number point: the grain of scorch and smoke.
double grain(int x, int y, std::uint64_t seed);
// Smooth noise in [0, 1) over real coordinates, one lattice step per unit.
double smoothNoise(double x, double y, std::uint64_t seed);

// Where the ship is: lit pixels of its picture (anything not near black).
bool isShip(QRgb pixel);

QRgb blend(QRgb under, QRgb over, double amount);
// Adds light, each channel stopping at white.
QRgb addLight(QRgb under, double r, double g, double b);
QRgb scaled(QRgb pixel, double factor);

}  // namespace korvane::assets
