// The battle painter paints only what it is asked to: inside the asked-for region exactly
// the pixels of the whole frame, outside it nothing at all, however the region cuts the
// star field, the back colour, the shots, the ships and the panels.
#include "common/builtin_art.h"
#include "screens/battle_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace korvane {
namespace {

const QColor kUntouched(255, 0, 255);

// A frame in flight on a window wider and taller than the star field, so the back colour
// shows at the right and at the bottom.
BattleModel frameInFlight() {
    BattleModel m;
    const QSize sky = art::starField().size();
    m.W = static_cast<float>(sky.width() + 120);
    m.H = static_cast<float>(sky.height() + 60);
    m.showsStarField = true;
    m.backColour = colour::LightBlue;
    const QImage icon = art::shuttleIcon();
    m.ship[0] = Sprite{m.W - 150, m.H - 140, 32, 32, true, Picture{icon, "ship 1"}};
    m.ship[1] = Sprite{40.5f, 90.25f, 32, 32, true, Picture{icon.mirrored(), "ship 2"}};
    m.missile[0] = Sprite{300, 300, 10, 20, true, Picture{art::missile(), "missile"}};
    m.missile[1].shown = false;
    m.lines[0][0] = Line{100, 500, 100, 420, colour::LightRed, 3, true};
    m.lines[0][1] = Line{120, 500, 260, 380, colour::LightCyan, 1, true};  // slanted: its box is mostly empty
    m.lines[1][4] = Line{400, 50, 430, 260, colour::Yellow, 2, true};
    m.panel[0].left = 10;
    m.panel[0].top = m.H - 10 - StatusPanel::kHeight;
    m.panel[1].left = m.W - 10 - StatusPanel::kWidth;
    m.panel[1].top = 10;
    for (StatusPanel& p : m.panel) {
        p.hull.barColour = colour::Yellow;
        p.hull.barPixels = 80;
        p.missileCount = "4";
    }
    return m;
}

QImage painted(const BattleModel& m, const QRegion* only) {
    QImage image(static_cast<int>(m.W), static_cast<int>(m.H), QImage::Format_RGB32);
    image.fill(kUntouched);
    const BattlePainter painter;
    QPainter p(&image);
    if (only)
        painter.paint(p, m, *only);
    else
        painter.paint(p, m);
    return image;
}

TEST(BattlePainter, PaintsExactlyTheWholeFramesPixelsInsideTheRegionAndNothingOutside) {
    const BattleModel m = frameInFlight();
    const QImage whole = painted(m, nullptr);
    const QRect ship1 = QRectF(m.ship[0].left, m.ship[0].top, 32, 32).toAlignedRect();
    const QRect panel1(10, static_cast<int>(m.panel[0].top), 241, 73);
    const int skyRight = art::starField().width();

    struct Case {
        const char* what;
        QRegion region;
    };
    const Case cases[] = {
        {"one ship and where it was", QRegion(ship1) + ship1.translated(-3, 0)},
        {"a ship's last column and a panel's corner", QRegion(ship1.right(), ship1.top(), 1, 32) + QRect(panel1.right() - 4, panel1.top(), 5, 5)},
        {"the far end of a slanted shot, clear of its start", QRegion(250, 380, 12, 12)},
        {"the tip of a beam, and across the missile", QRegion(425, 250, 8, 12) + QRect(295, 310, 30, 4)},
        {"across the star field's edge into the back colour", QRegion(skyRight - 20, 200, 60, 40) + QRect(0, static_cast<int>(m.H) - 70, 40, 70)},
        {"nothing of any object: stars only", QRegion(600, 150, 50, 50)},
    };
    for (const Case& c : cases) {
        const QImage part = painted(m, &c.region);
        int wrongInside = 0, paintedOutside = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const bool inside = c.region.contains(QPoint(x, y));
                if (inside && part.pixel(x, y) != whole.pixel(x, y)) ++wrongInside;
                if (!inside && part.pixelColor(x, y) != kUntouched) ++paintedOutside;
            }
        EXPECT_EQ(wrongInside, 0) << c.what;
        EXPECT_EQ(paintedOutside, 0) << c.what;
    }
}

}  // namespace
}  // namespace korvane
