#pragma once
#include "battle/battle_model.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRegion>

#include <array>
#include <string>

class QPainter;

namespace korvane {

// Paints the battle screen's objects: back colour, star field, shots, ships, and the
// status panels above everything. It reads the model and changes nothing.
class BattlePainter {
public:
    BattlePainter();
    // Paints what lies in `exposed`, the part of the window a frame or the window system
    // asks for, with the painter clipped to it; whatever lies wholly outside it is skipped.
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
    void paintBackground(QPainter& painter, const BattleModel& model, const QRegion& exposed) const;
    void paintPanel(QPainter& painter, const StatusPanel& panel, std::size_t which) const;
    const QImage& panelFace(const QPainter& painter, const StatusPanel& panel, std::size_t which) const;

    QPixmap starField_;  // converted once from its one-bit picture: drawing that each frame is slow
    QImage missileIcon_;

    // What of a status panel changes only with its missile count: its ground, frame, labels
    // and counter, drawn once and then copied. Laying text out every frame costs more than
    // all the rest of a panel.
    struct PanelFace {
        QImage image;
        std::string missileCount;
        QFont font;
    };
    mutable std::array<PanelFace, 2> faces_;
};

}  // namespace korvane
