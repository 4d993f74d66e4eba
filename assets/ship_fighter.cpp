/*
 * Draws the fighter from vector shapes and says where it breaks as damage mounts. The shapes are
 * given in the craft's own units, mostly as right-hand halves that bothSides or mirroredOutline
 * complete. drawFighter sets up the move and scale into the picture and paints from back to front.
 * fighterDamage sends its points through placed, the same mapping, so the wounds fall on the parts
 * they name.
 */
#include "assets/ship_fighter.h"

#include "assets/paint_kit.h"

namespace korvane::assets {

namespace {

// Picture size in pixels; placed centres the craft on it, so a change here moves drawing and
// damage points together.
constexpr int kWidth = 50;
constexpr int kHeight = 58;
// The craft is drawn in its own units, nose at the top, its middle at y = 28, and set
// into the picture a little smaller, so the barbs of its wings stay inside the shield.
constexpr double kScale = 0.92;
constexpr double kMiddle = 28;

// Craft units to picture pixels: (0, 28) lands on the picture's middle, (25, 29), and the nose
// line y = 0 on 3.24.
QPointF placed(double x, double y) { return {kWidth / 2.0 + x * kScale, kHeight / 2.0 + (y - kMiddle) * kScale}; }

const QColor kHullLit(184, 192, 204);
const QColor kHullShade(78, 84, 98);
const QColor kWingLit(150, 158, 172);
const QColor kWingShade(62, 67, 80);
const QColor kInk(16, 18, 24);
const QColor kFlash(206, 38, 32);

QPainterPath fuselage() {
    // The first point lies on the axis, so the nose closes to a tip, while the last lies 3.2 out
    // and leaves a flat tail between the two halves.
    return mirroredOutline({{0, 1.5}, {0.9, 4.5}, {1.9, 8.5}, {2.9, 13.5}, {3.7, 19}, {4.3, 27},
                            {4.6, 35}, {4.5, 42}, {4.0, 46.0}, {3.2, 47.0}});
}

// An arrowhead wing whose tips sweep back past the trailing edge: the craft's barbs.
QPainterPath wing() {
    QPainterPath p;
    p.moveTo(3.6, 17.5);
    p.lineTo(11.0, 28.0);
    p.lineTo(20.6, 42.5);
    // The farthest point of the craft: it lands about 44.5 pixels across and 46.5 down, inside the
    // 50 by 58 picture.
    p.lineTo(21.2, 47.0);
    p.lineTo(16.6, 43.2);
    p.lineTo(12.0, 40.6);
    p.lineTo(4.5, 41.5);
    p.closeSubpath();
    return p;
}

QPainterPath canard() {
    QPainterPath p;
    p.moveTo(2.6, 11.0);
    p.lineTo(7.4, 16.2);
    p.lineTo(7.8, 18.2);
    p.lineTo(3.5, 16.6);
    p.closeSubpath();
    return p;
}

QPainterPath tailFin() {
    QPainterPath p;
    p.moveTo(3.9, 34.0);
    p.lineTo(8.2, 42.6);
    p.lineTo(8.6, 46.6);
    p.lineTo(4.3, 44.2);
    p.closeSubpath();
    return p;
}

void drawExhaust(QPainter& p) {
    for (double x : {-2.2, 2.2}) {
        // The glow fades out 7 units below its centre, at y = 55.2, just past the plume's tip at
        // 55, so the flame has no hard end.
        QRadialGradient flame(QPointF(x, 48.2), 7.0, QPointF(x, 47.8));
        flame.setColorAt(0.0, QColor(255, 255, 255));
        flame.setColorAt(0.22, QColor(170, 230, 255));
        flame.setColorAt(0.55, QColor(50, 110, 255, 190));
        flame.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flame);
        QPainterPath plume;
        plume.moveTo(x - 1.5, 47.2);
        plume.cubicTo(x - 1.8, 50.5, x - 0.5, 53.8, x, 55.0);
        plume.cubicTo(x + 0.5, 53.8, x + 1.8, 50.5, x + 1.5, 47.2);
        plume.closeSubpath();
        p.drawPath(plume);
    }
}

void drawWings(QPainter& p) {
    bothSides(p, [](QPainter& p, int side) {
        // The left copy faces the light and gets the full shade range; the right one starts at
        // 0.6. Offsets added below may leave 0 to 1, which mix clamps.
        const double light = side < 0 ? 1.0 : 0.6;
        p.setPen(QPen(kInk, 0.6));
        // From root to tip the left wing runs from 1.0 to 0.5 and the right from 0.6 to 0.1. The
        // lit end lies at the root on both, since the gradient is mirrored with the wing.
        p.setBrush(sideLight(3, 21, mix(kWingShade, kWingLit, light), mix(kWingShade, kWingLit, light - 0.5)));
        p.drawPath(wing());

        // A darker inner panel, the red barb along the leading edge, the seams.
        p.setPen(Qt::NoPen);
        // Translucent black, so the wing's own shading still shows through, about a fifth darker.
        p.setBrush(QColor(0, 0, 0, 55));
        QPainterPath inner;
        inner.moveTo(4.3, 26.0);
        inner.lineTo(9.8, 31.0);
        inner.lineTo(10.6, 40.7);
        inner.lineTo(4.5, 41.4);
        inner.closeSubpath();
        p.drawPath(inner);
        p.setBrush(mix(kFlash, QColor(255, 120, 100), side < 0 ? 0.3 : 0.0));
        QPainterPath barb;
        barb.moveTo(14.6, 33.4);
        // This point and the next are the wing's own tip corners; move them together with wing()
        // or the red will leave the outline.
        barb.lineTo(20.6, 42.5);
        barb.lineTo(21.2, 47.0);
        barb.lineTo(18.6, 44.8);
        barb.lineTo(14.0, 36.0);
        barb.closeSubpath();
        p.drawPath(barb);
        p.setPen(QPen(QColor(30, 33, 42, 150), 0.35));
        p.drawLine(QPointF(10.2, 27.6), QPointF(10.8, 40.6));
        p.drawLine(QPointF(6.5, 22.5), QPointF(13.6, 33.0));

        // A pulse cannon slung under the wing, muzzle forward.
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(8.6, 10.8, QColor(176, 182, 192), QColor(70, 74, 84)));
        p.drawRoundedRect(QRectF(8.6, 22.5, 2.2, 8.0), 0.9, 0.9);
        p.setPen(QPen(QColor(140, 146, 156), 0.6));
        p.drawLine(QPointF(9.7, 19.6), QPointF(9.7, 22.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 90, 60));
        p.drawEllipse(QPointF(9.7, 19.7), 0.45, 0.45);

        // Canards and fins.
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(3, 8, mix(kWingShade, kWingLit, light + 0.1), mix(kWingShade, kWingLit, light - 0.4)));
        p.drawPath(canard());
        p.setBrush(sideLight(4, 9, mix(kHullShade, kHullLit, light), mix(kHullShade, kHullLit, light - 0.6)));
        p.drawPath(tailFin());
        p.setPen(Qt::NoPen);
        // A factor of 100 leaves the colour as it is; 130 divides its brightness by 1.3 on the
        // side away from the light.
        p.setBrush(kFlash.darker(side < 0 ? 100 : 130));
        QPainterPath finTip;
        // The first three corners lie on the outline of tailFin(), so a change to the fin has to
        // be followed here.
        finTip.moveTo(7.4, 41.0);
        finTip.lineTo(8.2, 42.6);
        finTip.lineTo(8.6, 46.6);
        finTip.lineTo(7.6, 46.0);
        finTip.closeSubpath();
        p.drawPath(finTip);
    });
}

void drawNozzles(QPainter& p) {
    // Both bells are shaded alike, so the side is not used. They come after the exhaust and cover
    // the tops of its plumes.
    bothSides(p, [](QPainter& p, int) {
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(0.7, 3.8, QColor(130, 118, 110), QColor(46, 42, 42)));
        QPainterPath bell;
        bell.moveTo(0.9, 44.4);
        bell.lineTo(3.5, 44.4);
        bell.lineTo(3.8, 47.8);
        bell.lineTo(0.6, 47.8);
        bell.closeSubpath();
        p.drawPath(bell);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 170));
        // The hot strip sits below y = 47, where the fuselage drawn next ends, so most of it stays
        // in view.
        p.drawRect(QRectF(1.1, 47.2, 2.3, 0.6));
    });
}

void drawFuselage(QPainter& p) {
    const QPainterPath body = fuselage();
    p.setPen(QPen(kInk, 0.7));
    // The body is painted in one go and not mirrored, so its shade runs from the lit left flank to
    // the dark right one. The ends match its greatest half width, 4.6.
    p.setBrush(sideLight(-4.6, 4.6, kHullLit, kHullShade));
    p.drawPath(body);

    // The spine catches the light a little left of centre.
    p.setPen(Qt::NoPen);
    // The bright line falls midway, at x = -0.5. Past both ends the gradient stays transparent, so
    // the wider path under it shows no edge.
    QLinearGradient spine(QPointF(-2.5, 0), QPointF(1.5, 0));
    spine.setColorAt(0.0, QColor(255, 255, 255, 0));
    spine.setColorAt(0.5, QColor(255, 255, 255, 100));
    spine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(spine);
    p.drawPath(mirroredOutline({{0, 19}, {1.9, 21}, {2.1, 43}, {0, 44}}));

    // Red nose cone and the air intakes beside the cockpit.
    p.setBrush(kFlash);
    p.drawPath(mirroredOutline({{0, 1.7}, {0.95, 4.6}, {1.5, 6.4}, {0, 5.6}}));
    bothSides(p, [](QPainter& p, int side) {
        p.setPen(Qt::NoPen);
        p.setBrush(side < 0 ? QColor(36, 38, 46) : QColor(22, 23, 28));
        QPainterPath intake;
        intake.moveTo(2.9, 17.8);
        intake.lineTo(4.1, 19.8);
        intake.lineTo(4.3, 26.0);
        intake.lineTo(3.1, 25.0);
        intake.closeSubpath();
        p.drawPath(intake);
    });

    // Seams across the back and a hatch behind the cockpit.
    p.setPen(QPen(QColor(30, 33, 42, 160), 0.35));
    p.drawLine(QPointF(-4.3, 30), QPointF(4.3, 30));
    p.drawLine(QPointF(-4.4, 39), QPointF(4.4, 39));
    // Leaving bothSides brings back the red brush set for the nose cone; without this the hatch
    // would be filled with it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-1.2, 22.5, 2.4, 4.0));
}

void drawCanopy(QPainter& p) {
    QPainterPath glass;
    glass.moveTo(0, 6.8);
    glass.cubicTo(1.7, 8.4, 2.1, 12.5, 1.8, 15.8);
    glass.cubicTo(1.4, 18.0, -1.4, 18.0, -1.8, 15.8);
    glass.cubicTo(-2.1, 12.5, -1.7, 8.4, 0, 6.8);
    glass.closeSubpath();
    // The tint runs diagonally, bright at the upper left, and the white glint below sits left of
    // the axis to agree with that light.
    QLinearGradient tint(QPointF(-2, 7), QPointF(2, 18));
    tint.setColorAt(0.0, QColor(130, 215, 255));
    tint.setColorAt(0.45, QColor(30, 100, 175));
    tint.setColorAt(1.0, QColor(8, 26, 60));
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(tint);
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QRectF(-1.3, 8.6, 0.9, 3.0));
    p.setPen(QPen(QColor(20, 24, 30), 0.45));
    p.drawLine(QPointF(-1.8, 13.6), QPointF(1.8, 13.6));
}

}  // namespace

QImage drawFighter() {
    return renderSmooth(kWidth, kHeight, [](QPainter& p) {
        // The origin moves first, then the scale applies, so a point (x, y) drawn from here on
        // lands exactly at placed(x, y).
        p.translate(placed(0, 0));
        p.scale(kScale, kScale);
        // Each part hides the inner ends of those before it: nozzles cover the plumes, the
        // fuselage covers the nozzles and the canopy sits on top.
        drawExhaust(p);
        drawWings(p);
        drawNozzles(p);
        drawFuselage(p);
        drawCanopy(p);
    });
}

// Points pass through placed, but radii are already in picture pixels and are not scaled. The
// right barb at (19.5, 44.5) becomes about (42.9, 44.2). The hull box ends at y = 46 in craft
// units, about 45.6 pixels, which keeps hits above the plumes that start at 47.2 units.
DamagePlan fighterDamage() {
    return DamagePlan{
        {
            {4, placed(19.5, 44.5), 3.6},  // right wing barb
            {5, placed(-7.5, 45.0), 3.2},  // left tail fin
            {6, placed(-15.5, 39.5), 5.0}, // left wing, half of it
            {6, placed(1.2, 3.5), 2.3},    // the nose
        },
        QRectF(QPointF(0, 0), QPointF(kWidth, placed(0, 46).y())),
        0x2a57f1c3u,
    };
}

}  // namespace korvane::assets
