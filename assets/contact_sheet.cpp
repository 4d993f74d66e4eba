/*
 * Lays the pictures of several ships out on one sheet, a row for each entry. A first pass finds a
 * common cell size and the widest row, so the sheet can be made before anything is painted; the
 * second pass must step by the same gaps as the first or pictures would fall off the edge.
 */
#include "assets/contact_sheet.h"

#include <QPainter>

#include <algorithm>

namespace korvane::assets {

namespace {

constexpr int kGap = 6;
constexpr int kGroupGap = 14;  // between ship, shield, damage and explosion groups

// The pointers lead into `s`, so the groups are good only while it lives.
std::vector<std::vector<const QImage*>> groupsOf(const ShipPictures& s) {
    std::vector<const QImage*> damage, explosion;
    for (const QImage& image : s.damage) damage.push_back(&image);
    for (const QImage& image : s.explosion) explosion.push_back(&image);
    return {{&s.ship}, {&s.shieldHit}, damage, explosion};
}

}  // namespace

QImage contactSheet(const std::vector<ShipPictures>& ships) {
    int cellWidth = 0, cellHeight = 0, width = 0;
    for (const ShipPictures& s : ships) {
        cellWidth = std::max(cellWidth, s.ship.width());
        cellHeight = std::max(cellHeight, s.ship.height());
    }
    for (const ShipPictures& s : ships) {
        int row = kGap;
        // With cells 32 wide and groups of 1, 1, 6 and 2 pictures, a row takes 6 + 10 * 38 + 4 *
        // 14 = 442.
        for (const auto& group : groupsOf(s)) row += static_cast<int>(group.size()) * (cellWidth + kGap) + kGroupGap;
        width = std::max(width, row);
    }
    const int height = kGap + static_cast<int>(ships.size()) * (cellHeight + kGap);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(qRgb(46, 52, 66));
    QPainter painter(&sheet);
    int y = kGap;
    for (const ShipPictures& s : ships) {
        int x = kGap;
        for (const auto& group : groupsOf(s)) {
            for (const QImage* image : group) {
                painter.drawImage(x + (cellWidth - image->width()) / 2, y + (cellHeight - image->height()) / 2, *image);
                x += cellWidth + kGap;
            }
            x += kGroupGap;
        }
        y += cellHeight + kGap;
    }
    return sheet;
}

}  // namespace korvane::assets
