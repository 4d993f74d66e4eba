/*
 * Drawing helpers for ships built from vector shapes: a supersampled canvas, mirrored outlines and
 * parts, and shading. renderSmooth owns the canvas and hands the caller a painter already scaled
 * to picture pixels; the other helpers serve inside that callback.
 */
#include "assets/paint_kit.h"

#include <algorithm>

namespace korvane::assets {

QImage renderSmooth(int width, int height, const std::function<void(QPainter&)>& draw, int factor) {
    QImage fine(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied);
    fine.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter painter(&fine);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(factor, factor);
        draw(painter);
    }
    // Plain box averaging, done by hand so the result does not hang on Qt's choice of filter.
    QImage out(width, height, QImage::Format_RGB32);
    const int area = factor * factor;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const auto* src = reinterpret_cast<const QRgb*>(fine.constScanLine(y * factor + dy)) + x * factor;
                for (int dx = 0; dx < factor; ++dx) {
                    r += qRed(src[dx]);
                    g += qGreen(src[dx]);
                    b += qBlue(src[dx]);
                }
            }
            // Adding half the area rounds to nearest: at factor 4, a sum of 40 over 16 samples
            // gives 3 instead of 2.
            line[x] = qRgb((r + area / 2) / area, (g + area / 2) / area, (b + area / 2) / area);
        }
    }
    return out;
}

QPainterPath mirroredOutline(const std::vector<QPointF>& rightHalf) {
    QPainterPath path;
    if (rightHalf.empty()) return path;
    path.moveTo(rightHalf.front());
    for (std::size_t i = 1; i < rightHalf.size(); ++i) path.lineTo(rightHalf[i]);
    // The index is unsigned, so it is tested before it is lowered; a plain i >= 0 would never end.
    for (std::size_t i = rightHalf.size(); i-- > 0;) path.lineTo(-rightHalf[i].x(), rightHalf[i].y());
    path.closeSubpath();
    return path;
}

void bothSides(QPainter& painter, const std::function<void(QPainter&, int side)>& draw) {
    painter.save();
    draw(painter, +1);
    painter.restore();
    painter.save();
    // The flip lets draw use the same right-hand coordinates twice. Gradients flip too, so a
    // part's inner end stays its inner end.
    painter.scale(-1, 1);
    draw(painter, -1);
    painter.restore();
}

QLinearGradient sideLight(double left, double right, QColor lit, QColor shadow) {
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0.0, lit);
    g.setColorAt(1.0, shadow);
    return g;
}

QColor mix(QColor a, QColor b, double t) {
    // Callers may overshoot: the fighter's wings ask for 1.1. Alpha is not carried over; the
    // result is opaque.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace korvane::assets
