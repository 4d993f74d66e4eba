#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <vector>

namespace korvane::assets {

// Drawing in picture pixels on a canvas `factor` times finer, then averaged down: thin
// panel lines and small curves keep their weight instead of breaking into stair steps.
// Whatever is not drawn on stays pure black, as a sprite's background must.
QImage renderSmooth(int width, int height, const std::function<void(QPainter&)>& draw, int factor = 4);

// A closed outline symmetric about x = 0, from the right half's points (x >= 0) given
// nose to tail; the left half is their mirror image, walked back to the nose.
QPainterPath mirroredOutline(const std::vector<QPointF>& rightHalf);
// Draws a right-hand part (x >= 0) and its mirror image on the left. `side` is +1 for
// the right copy and -1 for the left one, which faces the light.
void bothSides(QPainter& painter, const std::function<void(QPainter&, int side)>& draw);

// Light comes from the upper left for every ship: a shade across a part, bright on the
// lit side and dark on the far side.
QLinearGradient sideLight(double left, double right, QColor lit, QColor shadow);

QColor mix(QColor a, QColor b, double t);

}  // namespace korvane::assets
