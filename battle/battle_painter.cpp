/*
 * Draws a whole frame from the model, back to front, so the order of the calls decides what covers
 * what, and a ship hides a missile it overlaps. paint works in screen coordinates; paintPanel
 * moves the origin to its panel's corner, and its save and restore keep that shift, the pen and
 * the font from reaching the next panel.
 */
#include "battle/battle_painter.h"

#include "common/builtin_art.h"

#include <QPainter>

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

}  // namespace

// QPixmap needs a running QGuiApplication, so the painter must be built after it.
BattlePainter::BattlePainter()
    : starField_(QPixmap::fromImage(art::starField().convertToFormat(QImage::Format_RGB32))),
      missileIcon_(art::missile()) {}

void BattlePainter::paint(QPainter& painter, const BattleModel& m) const {
    painter.fillRect(QRectF(0, 0, m.W, m.H), qColour(m.backColour));
    if (m.showsStarField) painter.drawPixmap(0, 0, starField_);

    for (const auto& lines : m.lines)
        for (const Line& line : lines) {
            if (!line.shown) continue;
            // A flat cap ends the line at its end points; Qt's default square cap would carry it
            // half the pen width further.
            painter.setPen(QPen(qColour(line.colour), line.width, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
        }

    for (const auto* sprites : {&m.missile, &m.ship})
        for (const Sprite& s : *sprites)
            if (s.shown && !s.picture.isNull()) painter.drawImage(QPointF(s.left, s.top), s.picture.image);

    for (const StatusPanel& panel : m.panel) paintPanel(painter, panel);
}

void BattlePainter::paintPanel(QPainter& painter, const StatusPanel& p) const {
    painter.save();
    painter.translate(p.left, p.top);
    painter.fillRect(QRectF(0, 0, StatusPanel::kWidth, StatusPanel::kHeight), kPanelBack);
    painter.setPen(kPanelEdge);
    // A one-pixel outline reaches one pixel past its rectangle at the right and bottom, so 240 by
    // 72 keeps it inside the 241 by 73 panel.
    painter.drawRect(QRectF(0, 0, StatusPanel::kWidth - 1, StatusPanel::kHeight - 1));

    for (const BarBox* box : {&p.hull, &p.shield, &p.heat}) {
        const QRectF inside(box->left, box->top, BarBox::kWidth, BarBox::kHeight);
        painter.fillRect(inside, kBoxBack);
        painter.fillRect(QRectF(box->left, box->top, box->shownBarPixels(), BarBox::kHeight), qColour(box->barColour));
    }
    // The boxes sit one above the other, so a thin dark rule keeps the bars apart.
    painter.setPen(kPanelBack);
    // These positions are fixed and not read from the boxes, so they must be changed along with
    // the boxes' layout.
    painter.drawLine(QPointF(8, 24), QPointF(8 + BarBox::kWidth, 24));
    painter.drawLine(QPointF(8, 40), QPointF(8 + BarBox::kWidth, 40));

    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(8.25);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The extra 20 gives the text room, 69 instead of 49 for Shields; being left-aligned, it still
    // starts at x 128.
    for (const PanelLabel& label : kPanelLabels)
        painter.drawText(QRectF(label.x, label.y, label.w + 20, label.h), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    painter.drawImage(QPointF(176, 24), missileIcon_);
    painter.drawText(QRectF(192, 24, 33, 17), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(p.missileCount));
    painter.restore();
}

}  // namespace korvane
