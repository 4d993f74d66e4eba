#pragma once
#include "battle/battle_model.h"

#include <QPixmap>

class QPainter;

namespace korvane {

// Paints the battle screen's objects: back colour, star field, shots, ships, and the
// status panels above everything. It reads the model and changes nothing.
class BattlePainter {
public:
    BattlePainter();
    void paint(QPainter& painter, const BattleModel& model) const;

private:
    void paintPanel(QPainter& painter, const StatusPanel& panel) const;

    QPixmap starField_;  // converted once from its one-bit picture: drawing that each frame is slow
    QImage missileIcon_;
};

}  // namespace korvane
