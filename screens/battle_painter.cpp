#include "screens/battle_painter.h"

#include "common/builtin_art.h"
#include "screens/battle_watcher.h"

#include <QPainter>

#include <cmath>

namespace korvane {

namespace {

QColor qColour(int paletteNumber) {
    const Rgb c = paletteColour(paletteNumber);
    return QColor(c.r, c.g, c.b);
}

const QColor kPanelBack(28, 32, 44);
const QColor kPanelEdge(92, 104, 132);
const QColor kBoxBack(8, 8, 14);

struct PanelLabel {
    float x, y, w, h;
    const char* text;
};
constexpr PanelLabel kPanelLabels[] = {
    {128, 8, 25, 17, "Hull"}, {128, 24, 49, 17, "Shields"}, {128, 40, 33, 17, "Heat"},
};

QFont panelFont(const QPainter& painter) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace

BattlePainter::BattlePainter()
    : starField_(QPixmap::fromImage(art::starField().convertToFormat(QImage::Format_RGB32))),
      missileIcon_(art::missile()) {}

namespace {

// A pixel of margin all round: positions are fractional and drawing rounds them.
QRect covering(const QRectF& r, float margin) { return r.adjusted(-margin, -margin, margin, margin).toAlignedRect(); }

QRect lineArea(const Line& line) {
    return covering(QRectF(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2)).normalized(), line.width / 2 + 1);
}
QRect spriteArea(const Sprite& s) { return covering(QRectF(s.left, s.top, s.width, s.height), 1); }
QRect panelArea(const StatusPanel& p) {
    return covering(QRectF(p.left, p.top, StatusPanel::kWidth, StatusPanel::kHeight), 0);
}

QRegion shotsArea(const BattleModel& m) {
    QRegion area;
    for (const auto& lines : m.lines)
        for (const Line& line : lines)
            if (line.shown) area += lineArea(line);
    return area;
}

}  // namespace

QRegion BattlePainter::movingArea(const BattleModel& m) {
    QRegion area = shotsArea(m);
    for (const auto* sprites : {&m.missile, &m.ship})
        for (const Sprite& s : *sprites)
            if (s.shown) area += spriteArea(s);
    return area;
}

QRegion BattlePainter::statusArea(const BattleModel& m) {
    QRegion area = shotsArea(m);
    for (const StatusPanel& p : m.panel) area += panelArea(p);
    return area;
}

void BattlePainter::paint(QPainter& painter, const BattleModel& m) const {
    paint(painter, m, QRect(0, 0, static_cast<int>(std::ceil(m.W)), static_cast<int>(std::ceil(m.H))));
}

void BattlePainter::paint(QPainter& painter, const BattleModel& m, const QRegion& exposed) const {
    paintBackground(painter, m, exposed);
    painter.setClipRegion(exposed);

    for (const auto& lines : m.lines)
        for (const Line& line : lines) {
            if (!line.shown || !exposed.intersects(lineArea(line))) continue;
            painter.setPen(QPen(qColour(line.colour), line.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
        }

    for (const auto* sprites : {&m.missile, &m.ship})
        for (const Sprite& s : *sprites)
            if (s.shown && !s.picture.isNull() && exposed.intersects(spriteArea(s)))
                painter.drawImage(QPointF(s.left, s.top), s.picture.image);

    for (std::size_t i = 0; i < m.panel.size(); ++i)
        if (exposed.intersects(panelArea(m.panel[i]))) paintPanel(painter, m.panel[i], i);
    if (gBattleWatcher) gBattleWatcher->painted(m);
}

void BattlePainter::paintBackground(QPainter& painter, const BattleModel& m, const QRegion& exposed) const {
    const QColor back = qColour(m.backColour);
    const QRect sky = m.showsStarField ? starField_.rect() : QRect();
    // One exposed rectangle at a time, the painter clipped to just that rectangle: under a
    // clip of several rectangles the raster engine cuts a copy into spans and hands them to
    // its pool of threads, waking them all on nearly every frame.
    painter.save();
    for (const QRect& r : exposed) {
        painter.setClipRect(r);
        // The star field is opaque: the back colour shows only where the window is larger.
        const QRect starry = r.intersected(sky);
        if (!starry.isEmpty()) painter.drawPixmap(starry.topLeft(), starField_, starry);
        if (starry != r)
            for (const QRect& bare : QRegion(r).subtracted(starry)) painter.fillRect(bare, back);
    }
    painter.restore();
}

void BattlePainter::paintPanel(QPainter& painter, const StatusPanel& p, std::size_t which) const {
    painter.save();
    painter.translate(p.left, p.top);
    painter.drawImage(QPointF(0, 0), panelFace(painter, p, which));

    for (const BarBox* box : {&p.hull, &p.shield, &p.heat}) {
        const QRectF inside(box->left, box->top, BarBox::kWidth, BarBox::kHeight);
        painter.fillRect(inside, kBoxBack);
        painter.fillRect(QRectF(box->left, box->top, box->shownBarPixels(), BarBox::kHeight), qColour(box->barColour));
    }
    // The boxes sit one above the other, so a thin dark rule keeps the bars apart.
    painter.setPen(kPanelBack);
    painter.drawLine(QPointF(8, 24), QPointF(8 + BarBox::kWidth, 24));
    painter.drawLine(QPointF(8, 40), QPointF(8 + BarBox::kWidth, 40));
    painter.restore();
}

const QImage& BattlePainter::panelFace(const QPainter& target, const StatusPanel& p, std::size_t which) const {
    PanelFace& face = faces_.at(which);
    const QFont font = panelFont(target);
    const QPaintDevice* device = target.device();
    if (!face.image.isNull() && face.missileCount == p.missileCount && face.font == font &&
        face.image.logicalDpiY() == device->logicalDpiY())
        return face.image;

    face.missileCount = p.missileCount;
    face.font = font;
    face.image = QImage(static_cast<int>(StatusPanel::kWidth), static_cast<int>(StatusPanel::kHeight), QImage::Format_RGB32);
    // The same resolution as the screen's, so the text comes out the size it would there.
    face.image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    face.image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    QPainter painter(&face.image);
    painter.fillRect(QRectF(0, 0, StatusPanel::kWidth, StatusPanel::kHeight), kPanelBack);
    painter.setPen(kPanelEdge);
    painter.drawRect(QRectF(0, 0, StatusPanel::kWidth - 1, StatusPanel::kHeight - 1));
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const PanelLabel& label : kPanelLabels)
        painter.drawText(QRectF(label.x, label.y, label.w + 20, label.h), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    painter.drawImage(QPointF(176, 24), missileIcon_);
    painter.drawText(QRectF(192, 24, 33, 17), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(p.missileCount));
    return face.image;
}

}  // namespace korvane
