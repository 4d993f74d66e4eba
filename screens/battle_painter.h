#pragma once
#include "battle/battle_model.h"

#include <QFont>
#include <QImage>
#include <QRegion>

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace korvane {

// Paints the battle screen's objects: back colour, star field, shots, ships, and the
// status panels above everything. It reads the model and changes nothing.
class BattlePainter {
public:
    BattlePainter();
    // The battle screen's font, in which the panels write: the screens' face, bold, 8.25 points.
    static QFont battleFont();
    // Paints what lies in `exposed`, the part of the window a frame or the window system
    // asks for, one of its rectangles at a time with the painter clipped to that one;
    // whatever lies wholly outside it is skipped.
    void paint(QPainter& painter, const BattleModel& model, const QRegion& exposed) const;
    // The whole screen.
    void paint(QPainter& painter, const BattleModel& model) const;

    // Everything that moves from one tick to the next: the ships, missiles and shots. The
    // star field and the back colour stay as the round's set-up left them, and the panels
    // change only at a status tick, so a frame repaints this area where things are now and
    // were before.
    static QRegion movingArea(const BattleModel& model);
    // What a status tick changes: the panels, and the shots' colours.
    static QRegion statusArea(const BattleModel& model);

private:
    struct Areas;
    // The painting of one exposed rectangle, in the device's own pixels.
    struct Pass;
    void paintBackground(const Pass& pass, const BattleModel& model) const;
    void paintShots(const Pass& pass, const BattleModel& model) const;
    void paintSprites(const Pass& pass, const BattleModel& model) const;
    void paintPanel(const Pass& pass, const StatusPanel& panel, std::size_t which) const;
    const QImage& panelFace(const QPainter& painter, const StatusPanel& panel, std::size_t which) const;
    // The pictures as the device's pixels show them: at a ratio other than 1, each picture
    // is enlarged once, pixel by pixel, and kept, so that no frame scales one.
    void useRatio(qreal ratio) const;
    const QImage& devicePicture(const QImage& picture) const;

    QImage missileIcon_;
    QFont font_;
    mutable qreal ratio_ = 0;
    mutable std::unordered_map<qint64, QImage> enlarged_;  // by the picture's cache key
    mutable std::vector<QRect> starRunsOnDevice_;           // the star field's runs at the ratio

    // What of a status panel changes only with its missile count: its ground, frame, labels
    // and counter, drawn once and then copied. Laying text out every frame costs more than
    // all the rest of a panel.
    struct PanelFace {
        QImage image;
        std::string missileCount;
        qreal ratio = 0;
    };
    mutable std::array<PanelFace, 2> faces_;
};

}  // namespace korvane
