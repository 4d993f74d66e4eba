/*
 * Paints the shuttle at 64 by 72 pixels and lists the places where it breaks up. drawShuttle moves
 * the painter's origin to the top of the centreline, so the drawing helpers measure x outwards
 * from the middle and y down from the nose. They hand nothing on but the painter, and each sets
 * its own pens and brushes, yet their order matters because later shapes cover the joints of
 * earlier ones. shuttleDamage stands apart and works in plain image pixels.
 */
#include "assets/ship_shuttle.h"

#include "assets/paint_kit.h"

namespace korvane::assets {

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 72;
// The wing outline stays within 24.4 of this line, so with the centre at 32 the right wing ends
// before x 56.4, inside the 64 pixel width.
constexpr double kCentre = kWidth / 2.0;

const QColor kWhiteLit(250, 250, 246);
const QColor kWhiteShade(150, 154, 162);
const QColor kTile(28, 28, 32);
const QColor kEdge(52, 54, 60);
const QColor kInk(40, 42, 50);

// Half-widths and heights from nose to tail. The hull is widest, 7.8 each side, from y 30 to 58,
// and the wing root and pods are placed to match that edge.
QPainterPath body() {
    return mirroredOutline({{0, 3}, {2.4, 3.5}, {4.3, 5.0}, {5.8, 7.4}, {6.8, 10.4}, {7.4, 14.0},
                            {7.7, 18.0}, {7.8, 30.0}, {7.8, 58.0}, {7.6, 63.5}, {6.0, 64.5}});
}

// The double delta: a narrow glove from the fuselage, then the main wing.
QPainterPath wing() {
    // One wing, in positive x only. Its root starts at x 7.6, just inside the hull's edge at that
    // height, so the hull painted later hides the joint.
    QPainterPath p;
    p.moveTo(7.6, 25.0);
    p.cubicTo(9.0, 31.0, 10.2, 36.0, 11.8, 39.5);
    p.lineTo(23.2, 53.0);
    p.cubicTo(24.2, 54.5, 24.4, 56.5, 24.0, 57.8);
    p.lineTo(23.4, 58.8);
    p.lineTo(8.0, 60.0);
    p.closeSubpath();
    return p;
}

// One pod, in positive x only. Its outer edge reaches 8.9 against the hull's 7.8, so it bulges out
// of the flank and also covers the rear of the wing root.
QPainterPath omsPod() {
    QPainterPath p;
    p.moveTo(4.6, 50.0);
    p.cubicTo(6.8, 50.2, 8.6, 52.5, 8.8, 56.0);
    p.lineTo(8.9, 64.6);
    p.lineTo(4.4, 64.6);
    p.closeSubpath();
    return p;
}

// Each plume starts slightly above the lower rim of its bell, 66.6 against 66.8 at the sides, so
// the bell painted over it leaves no gap. The longest reach is y 71.8, just inside the image
// height of 72; longer flames would be cut off.
void drawExhaust(QPainter& p) {
    struct Plume { double x, y, length, width; };
    for (const Plume& e : {Plume{-3.6, 66.6, 5.2, 2.4}, Plume{3.6, 66.6, 5.2, 2.4}, Plume{0, 65.6, 6.2, 2.6}}) {
        // The gradient's radius equals the plume's length, so the colour has faded to fully
        // transparent exactly at the tip.
        QRadialGradient flame(QPointF(e.x, e.y), e.length, QPointF(e.x, e.y - 0.3));
        flame.setColorAt(0.0, QColor(255, 255, 236));
        flame.setColorAt(0.3, QColor(255, 214, 120));
        flame.setColorAt(0.65, QColor(240, 110, 30, 180));
        flame.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(flame);
        QPainterPath plume;
        plume.moveTo(e.x - e.width / 2, e.y);
        plume.cubicTo(e.x - e.width / 2, e.y + e.length * 0.5, e.x - 0.4, e.y + e.length * 0.9, e.x, e.y + e.length);
        plume.cubicTo(e.x + 0.4, e.y + e.length * 0.9, e.x + e.width / 2, e.y + e.length * 0.5, e.x + e.width / 2, e.y);
        plume.closeSubpath();
        p.drawPath(plume);
    }
}

void drawEngines(QPainter& p) {
    struct Bell { double x, top, bottom, half; };
    for (const Bell& b : {Bell{-3.6, 63.4, 66.8, 1.9}, Bell{3.6, 63.4, 66.8, 1.9}, Bell{0, 62.6, 65.9, 2.0}}) {
        QPainterPath bell;
        bell.moveTo(b.x - b.half * 0.6, b.top);
        bell.lineTo(b.x + b.half * 0.6, b.top);
        bell.lineTo(b.x + b.half, b.bottom);
        bell.lineTo(b.x - b.half, b.bottom);
        bell.closeSubpath();
        p.setPen(QPen(QColor(20, 20, 24), 0.5));
        p.setBrush(sideLight(b.x - b.half, b.x + b.half, QColor(170, 166, 160), QColor(60, 58, 58)));
        p.drawPath(bell);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 236, 190));
        // A glowing strip along the mouth, inset 0.4 at each end to leave the dark rim visible: a
        // side bell 3.8 wide gets a strip 3.0 wide.
        p.drawRect(QRectF(b.x - b.half + 0.4, b.bottom - 0.6, 2 * b.half - 0.8, 0.6));
    }
}

void drawWings(QPainter& p) {
    bothSides(p, [](QPainter& p, int side) {
        const double light = side < 0 ? 1.0 : 0.62;
        p.setPen(QPen(kInk, 0.6));
        // The light comes from the left, so the negative side takes the brighter pair of mixes,
        // 1.0 and 0.55, and the other side 0.62 and 0.17.
        p.setBrush(sideLight(7, 25, mix(kWhiteShade, kWhiteLit, light), mix(kWhiteShade, kWhiteLit, light - 0.45)));
        p.drawPath(wing());

        // The dark grey leading edge, the black tiles of the glove, the elevons.
        p.setPen(QPen(kEdge, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // This stroke repeats the front of wing() with its own, slightly shifted points, so a
        // change to the wing's shape has to be made here as well.
        QPainterPath edge;
        edge.moveTo(8.2, 28.0);
        edge.cubicTo(9.3, 32.0, 10.4, 36.3, 12.0, 39.8);
        edge.lineTo(23.1, 53.1);
        edge.cubicTo(23.9, 54.3, 24.1, 56.0, 23.9, 57.3);
        p.drawPath(edge);
        p.setPen(QPen(QColor(90, 94, 102, 170), 0.4));
        p.drawLine(QPointF(9.0, 56.4), QPointF(23.4, 55.6));
        p.drawLine(QPointF(15.8, 56.0), QPointF(16.0, 59.4));
        p.drawLine(QPointF(12.0, 44.0), QPointF(12.6, 56.2));
        // A blue flag block on the wing, lit or shaded with it.
        p.setPen(Qt::NoPen);
        p.setBrush(side < 0 ? QColor(40, 70, 160) : QColor(30, 50, 120));
        p.drawRect(QRectF(14.2, 48.0, 2.4, 1.8));
        p.setBrush(side < 0 ? QColor(200, 40, 40) : QColor(150, 30, 30));
        p.drawRect(QRectF(14.2, 50.2, 2.4, 0.7));
    });
}

void drawBody(QPainter& p) {
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(sideLight(-8, 8, kWhiteLit, kWhiteShade));
    p.drawPath(body());

    // Black tiles around the nose and the window frame.
    p.setPen(Qt::NoPen);
    p.setBrush(kTile);
    p.drawPath(mirroredOutline({{0, 3.1}, {2.3, 3.6}, {4.0, 5.0}, {3.0, 6.0}, {0, 5.4}}));
    QPainterPath frame = mirroredOutline({{0, 8.6}, {3.6, 9.0}, {5.6, 10.4}, {6.0, 12.8}, {4.4, 13.8}, {0, 13.2}});
    p.drawPath(frame);
    QColor glass(70, 110, 150);
    // The panes mirror each other about x 0, and the two with a negative left edge get the lighter
    // glass to agree with the light on the hull. The outline pen is still off from the tiles
    // above.
    for (const QRectF& pane : {QRectF(-4.6, 10.4, 1.9, 1.8), QRectF(-2.2, 10.0, 1.9, 1.9), QRectF(0.3, 10.0, 1.9, 1.9),
                               QRectF(2.7, 10.4, 1.9, 1.8)}) {
        p.setBrush(pane.left() < 0 ? glass.lighter(150) : glass);
        p.drawRect(pane);
    }

    // Payload bay doors with their hinge lines and the seam between them.
    QPainterPath bay = mirroredOutline({{0, 17.6}, {5.6, 17.6}, {5.8, 54.0}, {0, 54.0}});
    QLinearGradient doors(QPointF(-6, 0), QPointF(6, 0));
    doors.setColorAt(0.0, QColor(255, 255, 252));
    doors.setColorAt(0.5, QColor(226, 228, 230));
    doors.setColorAt(1.0, QColor(168, 172, 180));
    p.setBrush(doors);
    p.setPen(QPen(QColor(110, 114, 124), 0.45));
    p.drawPath(bay);
    p.setPen(QPen(QColor(150, 154, 164), 0.4));
    p.drawLine(QPointF(0, 17.6), QPointF(0, 54.0));
    // Six panel lines, at y 23.5, 29.5 and so on to 53.5, the last just short of the doors' end at
    // 54. Each stops 0.5 from the middle to keep the seam clear.
    for (double y = 23.5; y < 54; y += 6.0) {
        p.drawLine(QPointF(-5.7, y), QPointF(-0.5, y));
        p.drawLine(QPointF(0.5, y), QPointF(5.7, y));
    }

    // The fin, seen edge-on from above, with its rudder split.
    p.setPen(QPen(QColor(30, 30, 36), 0.5));
    p.setBrush(sideLight(-1.4, 1.4, QColor(255, 255, 255), QColor(120, 124, 132)));
    p.drawPath(mirroredOutline({{0, 49.0}, {0.9, 53.0}, {1.3, 60.0}, {1.1, 65.5}, {0, 66.2}}));
    p.setPen(QPen(kEdge, 0.5));
    p.drawLine(QPointF(0, 49.5), QPointF(0, 56.0));
}

void drawPods(QPainter& p) {
    bothSides(p, [](QPainter& p, int side) {
        p.setPen(QPen(kInk, 0.5));
        p.setBrush(sideLight(4.4, 9, side < 0 ? kWhiteLit : kWhiteLit.darker(115), kWhiteShade.darker(120)));
        p.drawPath(omsPod());
        p.setPen(QPen(QColor(20, 20, 24), 0.9));
        p.drawLine(QPointF(6.7, 64.6), QPointF(6.7, 65.8));
    });
}

}  // namespace

QImage drawShuttle() {
    return renderSmooth(kWidth, kHeight, [](QPainter& p) {
        p.translate(kCentre, 0);
        // Back to front: the bells cover the start of the flames, the hull covers the tops of the
        // bells and the wing roots, and the pods lie over the hull's flanks.
        drawExhaust(p);
        drawEngines(p);
        drawWings(p);
        drawBody(p);
        drawPods(p);
    });
}

DamagePlan shuttleDamage() {
    return DamagePlan{
        {
            {4, {kCentre - 23.0, 57.0}, 5.5},  // left wing tip
            {5, {kCentre + 7.5, 61.0}, 4.0},   // right engine pod
            {6, {kCentre + 21.0, 54.0}, 8.0},  // right wing, most of it
            {6, {kCentre - 4.0, 30.0}, 3.4},   // a bay door torn open
        },
        QRectF(0, 0, kWidth, 63),
        0x51d3e08bu,
    };
}

}  // namespace korvane::assets
