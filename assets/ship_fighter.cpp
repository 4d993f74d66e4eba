#include "assets/ship_fighter.h"

#include "assets/paint_kit.h"

namespace korvane::assets {

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 56;
constexpr double kCentre = kWidth / 2.0;

const QColor kHullLit(184, 192, 204);
const QColor kHullShade(78, 84, 98);
const QColor kWingLit(150, 158, 172);
const QColor kWingShade(62, 67, 80);
const QColor kInk(16, 18, 24);
const QColor kFlash(206, 38, 32);

QPainterPath fuselage() {
    return mirroredOutline({{0, 2}, {1.1, 5}, {2.3, 9}, {3.3, 14}, {4.1, 20}, {4.7, 28},
                            {4.9, 36}, {4.5, 44}, {3.8, 46.5}});
}

QPainterPath wing() {
    QPainterPath p;
    p.moveTo(3.9, 19);
    p.lineTo(13, 31);
    p.lineTo(19.4, 38.6);
    p.lineTo(19.8, 42.4);
    p.lineTo(14.5, 41.6);
    p.lineTo(11.5, 43.2);
    p.lineTo(4.6, 43.4);
    p.closeSubpath();
    return p;
}

QPainterPath canard() {
    QPainterPath p;
    p.moveTo(3.0, 12.5);
    p.lineTo(8.2, 17.4);
    p.lineTo(8.4, 19.0);
    p.lineTo(3.9, 18.2);
    p.closeSubpath();
    return p;
}

QPainterPath tailFin() {
    QPainterPath p;
    p.moveTo(4.0, 35.5);
    p.lineTo(8.6, 43.8);
    p.lineTo(8.8, 47.2);
    p.lineTo(4.4, 45.0);
    p.closeSubpath();
    return p;
}

void drawExhaust(QPainter& p) {
    for (double x : {-2.3, 2.3}) {
        QRadialGradient flame(QPointF(x, 49.5), 5.5, QPointF(x, 49.0));
        flame.setColorAt(0.0, QColor(255, 255, 255));
        flame.setColorAt(0.25, QColor(150, 220, 255));
        flame.setColorAt(0.6, QColor(40, 90, 230, 170));
        flame.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flame);
        QPainterPath plume;
        plume.moveTo(x - 1.6, 48.0);
        plume.cubicTo(x - 1.9, 51.0, x - 0.5, 54.5, x, 55.6);
        plume.cubicTo(x + 0.5, 54.5, x + 1.9, 51.0, x + 1.6, 48.0);
        plume.closeSubpath();
        p.drawPath(plume);
    }
}

void drawWings(QPainter& p) {
    bothSides(p, [](QPainter& p, int side) {
        const double light = side < 0 ? 1.0 : 0.72;
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(sideLight(3, 20, mix(kWingShade, kWingLit, light), mix(kWingShade, kWingLit, light - 0.55)));
        p.drawPath(wing());

        // A darker root panel and the red flash towards the tip.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        QPainterPath root;
        root.moveTo(4.4, 27);
        root.lineTo(10.5, 33.5);
        root.lineTo(10.2, 43.2);
        root.lineTo(4.6, 43.3);
        root.closeSubpath();
        p.drawPath(root);
        p.setBrush(mix(kFlash, QColor(255, 120, 100), side < 0 ? 0.25 : 0.0));
        QPainterPath stripe;
        stripe.moveTo(13.6, 31.8);
        stripe.lineTo(15.4, 33.9);
        stripe.lineTo(15.2, 41.8);
        stripe.lineTo(13.5, 42.0);
        stripe.closeSubpath();
        p.drawPath(stripe);

        // Pulse cannon along the wing tip.
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(18.8, 21.2, QColor(170, 176, 186), QColor(70, 74, 84)));
        p.drawRoundedRect(QRectF(18.8, 30.5, 2.2, 12.4), 0.8, 0.8);
        p.setPen(QPen(QColor(120, 126, 136), 0.7));
        p.drawLine(QPointF(19.9, 26.5), QPointF(19.9, 30.6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 90, 60));
        p.drawEllipse(QPointF(19.9, 26.6), 0.45, 0.45);

        // Canards and fins.
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(3, 9, mix(kWingShade, kWingLit, light + 0.1), mix(kWingShade, kWingLit, light - 0.4)));
        p.drawPath(canard());
        p.setBrush(sideLight(4, 9, mix(kHullShade, kHullLit, light), mix(kHullShade, kHullLit, light - 0.6)));
        p.drawPath(tailFin());

        // Panel seams.
        p.setPen(QPen(QColor(30, 33, 42, 150), 0.35));
        p.drawLine(QPointF(8.5, 25.3), QPointF(8.6, 43.3));
        p.drawLine(QPointF(12.5, 30.4), QPointF(17.0, 36.0));
    });
}

void drawNozzles(QPainter& p) {
    bothSides(p, [](QPainter& p, int) {
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(0.8, 3.9, QColor(120, 110, 104), QColor(46, 42, 42)));
        QPainterPath bell;
        bell.moveTo(1.0, 45.2);
        bell.lineTo(3.6, 45.2);
        bell.lineTo(3.9, 48.6);
        bell.lineTo(0.7, 48.6);
        bell.closeSubpath();
        p.drawPath(bell);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 170));
        p.drawRect(QRectF(1.2, 48.0, 2.3, 0.6));
    });
}

void drawFuselage(QPainter& p) {
    const QPainterPath body = fuselage();
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(sideLight(-5, 5, kHullLit, kHullShade));
    p.drawPath(body);

    // The spine catches the light a little left of centre.
    p.setPen(Qt::NoPen);
    QLinearGradient spine(QPointF(-2.5, 0), QPointF(1.5, 0));
    spine.setColorAt(0.0, QColor(255, 255, 255, 0));
    spine.setColorAt(0.5, QColor(255, 255, 255, 90));
    spine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(spine);
    p.drawPath(mirroredOutline({{0, 20}, {2.0, 22}, {2.2, 44}, {0, 45}}));

    // Red nose flash and the air intakes beside the cockpit.
    p.setBrush(kFlash);
    p.drawPath(mirroredOutline({{0, 2.2}, {1.05, 5}, {1.6, 6.6}, {0, 5.8}}));
    bothSides(p, [](QPainter& p, int side) {
        p.setPen(Qt::NoPen);
        p.setBrush(side < 0 ? QColor(36, 38, 46) : QColor(22, 23, 28));
        QPainterPath intake;
        intake.moveTo(3.3, 19.5);
        intake.lineTo(4.6, 21.5);
        intake.lineTo(4.7, 27.5);
        intake.lineTo(3.4, 26.5);
        intake.closeSubpath();
        p.drawPath(intake);
    });

    // Seams across the back.
    p.setPen(QPen(QColor(30, 33, 42, 160), 0.35));
    p.drawLine(QPointF(-4.6, 31), QPointF(4.6, 31));
    p.drawLine(QPointF(-4.4, 40), QPointF(4.4, 40));
    p.drawLine(QPointF(0, 24), QPointF(0, 30));
}

void drawCanopy(QPainter& p) {
    QPainterPath glass;
    glass.moveTo(0, 7.6);
    glass.cubicTo(1.9, 9.2, 2.3, 13.5, 2.0, 17.0);
    glass.cubicTo(1.5, 19.3, -1.5, 19.3, -2.0, 17.0);
    glass.cubicTo(-2.3, 13.5, -1.9, 9.2, 0, 7.6);
    glass.closeSubpath();
    QLinearGradient tint(QPointF(-2, 8), QPointF(2, 19));
    tint.setColorAt(0.0, QColor(120, 210, 255));
    tint.setColorAt(0.45, QColor(30, 100, 170));
    tint.setColorAt(1.0, QColor(8, 26, 60));
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(tint);
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(-1.4, 9.4, 1.0, 3.2));
    p.setPen(QPen(QColor(20, 24, 30), 0.45));
    p.drawLine(QPointF(-1.9, 14.6), QPointF(1.9, 14.6));
}

}  // namespace

QImage drawFighter() {
    return renderSmooth(kWidth, kHeight, [](QPainter& p) {
        p.translate(kCentre, 0);
        drawExhaust(p);
        drawWings(p);
        drawNozzles(p);
        drawFuselage(p);
        drawCanopy(p);
    });
}

DamagePlan fighterDamage() {
    return DamagePlan{
        {
            {4, {kCentre + 18.5, 40.0}, 4.2},  // right wing tip and its cannon
            {5, {kCentre - 7.5, 45.5}, 3.6},   // left tail fin
            {6, {kCentre - 15.0, 39.0}, 5.2},  // left wing, half of it
            {6, {kCentre + 1.5, 4.5}, 2.6},    // the nose
        },
        QRectF(0, 2, kWidth, 44),
        0x2a57f1c3u,
    };
}

}  // namespace korvane::assets
