// The battle painter paints only what it is asked to: inside the asked-for region exactly
// the pixels of the whole frame, outside it nothing at all, however the region cuts the
// star field, the back colour, the shots, the ships and the panels, wherever between pixels
// the ships stand, and at twice the pixels as at one. Upright shots and pictures come out
// where a pen and a picture drawn as they stand would put them; at twice the pixels the
// pictures are doubled pixel for pixel and the panels' text is set at the finer pixels.
#include "common/builtin_art.h"
#include "common/upside_down.h"
#include "screens/battle_painter.h"
#include "screens/picture_store.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>
#include <vector>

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
    m.ship[0] = Sprite{m.W - 150, m.H - 140, 32, 32, true, gamePictures().add(icon, "ship 1")};
    m.ship[1] = Sprite{40.5f, 90.25f, 32, 32, true, gamePictures().add(upsideDown(icon), "ship 2")};
    m.missile[0] = Sprite{300, 300, 10, 20, true, gamePictures().add(art::missile(), "missile")};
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

// At `ratio` device pixels to the window's: the frame as a window at that ratio shows it.
QImage painted(const BattleModel& m, const QRegion* only, qreal ratio = 1) {
    QImage image(qRound(m.W * ratio), qRound(m.H * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUntouched);
    const BattlePainter painter;
    QPainter p(&image);
    if (only)
        painter.paint(p, m, *only);
    else
        painter.paint(p, m);
    return image;
}

// Which of an image's device pixels a region of the window covers, row by row.
std::vector<char> covered(const QRegion& region, const QImage& image, int ratio) {
    std::vector<char> inside(static_cast<std::size_t>(image.width() * image.height()));
    for (const QRect& r : region)
        for (int y = std::max(0, r.top() * ratio); y < std::min(image.height(), (r.bottom() + 1) * ratio); ++y)
            for (int x = std::max(0, r.left() * ratio); x < std::min(image.width(), (r.right() + 1) * ratio); ++x)
                inside[static_cast<std::size_t>(y * image.width() + x)] = 1;
    return inside;
}

TEST(BattlePainter, PaintsExactlyTheWholeFramesPixelsInsideTheRegionAndNothingOutside) {
    struct Step {
        float dx, dy;  // how far between pixels the ships and the missile are moved
    };
    const Step steps[] = {{0, 0}, {0.25f, 0.75f}, {0.5f, 0.5f}, {0.49999f, 0.50001f}, {0.8f, 0.1f}, {-0.5f, -0.25f}};
    for (const qreal ratio : {1.0, 2.0})
        for (const Step& step : steps) {
            BattleModel m = frameInFlight();
            for (Sprite* s : {&m.ship[0], &m.ship[1], &m.missile[0]}) {
                s->left += step.dx;
                s->top += step.dy;
            }
            const QImage whole = painted(m, nullptr, ratio);
            const QRect ship1 = QRectF(m.ship[0].left, m.ship[0].top, 32, 32).toAlignedRect();
            const QRect ship2 = QRectF(m.ship[1].left, m.ship[1].top, 32, 32).toAlignedRect();
            const QRect panel1(10, static_cast<int>(m.panel[0].top), 241, 73);
            const int skyRight = art::starField().width();

            struct Case {
                const char* what;
                QRegion region;
            };
            const Case cases[] = {
                {"one ship and where it was", QRegion(ship1) + ship1.translated(-3, 0)},
                {"a ship's last column and a panel's corner", QRegion(ship1.right(), ship1.top(), 1, 32) + QRect(panel1.right() - 4, panel1.top(), 5, 5)},
                {"a ship cut into strips", QRegion(ship2.left(), ship2.top(), 32, 3) + QRect(ship2.left() + 5, ship2.top() + 7, 9, 20) + QRect(ship2.left() + 20, ship2.top() + 9, 12, 1)},
                {"the far end of a slanted shot, clear of its start", QRegion(250, 380, 12, 12)},
                {"the tip of a beam, and across the missile", QRegion(425, 250, 8, 12) + QRect(295, 310, 30, 4)},
                {"across an upright shot's edges", QRegion(99, 430, 2, 5) + QRect(101, 440, 1, 3) + QRect(90, 495, 20, 10)},
                {"across the star field's edge into the back colour", QRegion(skyRight - 20, 200, 60, 40) + QRect(0, static_cast<int>(m.H) - 70, 40, 70)},
                {"across a panel's labels", QRegion(panel1.left() + 120, panel1.top() + 5, 30, 12) + QRect(panel1.left() + 140, panel1.top() + 30, 60, 3)},
                {"nothing of any object: stars only", QRegion(600, 150, 50, 50)},
            };
            for (const Case& c : cases) {
                const QImage part = painted(m, &c.region, ratio);
                const std::vector<char> inside = covered(c.region, part, static_cast<int>(ratio));
                int wrongInside = 0, paintedOutside = 0;
                for (int y = 0; y < part.height(); ++y) {
                    const auto* got = reinterpret_cast<const QRgb*>(part.constScanLine(y));
                    const auto* want = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
                    for (int x = 0; x < part.width(); ++x) {
                        const bool in = inside[static_cast<std::size_t>(y * part.width() + x)] != 0;
                        if (in && got[x] != want[x]) ++wrongInside;
                        if (!in && got[x] != kUntouched.rgb()) ++paintedOutside;
                    }
                }
                EXPECT_EQ(wrongInside, 0) << c.what << " at ratio " << ratio << ", moved by " << step.dx << ", " << step.dy;
                EXPECT_EQ(paintedOutside, 0) << c.what << " at ratio " << ratio << ", moved by " << step.dx << ", " << step.dy;
            }
        }
}

// A frame of shots and one picture on the back colour, without star field or panels.
BattleModel bareFrame() {
    BattleModel m;
    m.W = 120;
    m.H = 100;
    m.showsStarField = false;
    m.backColour = colour::Black;
    for (Sprite& s : m.ship) s.shown = false;
    for (Sprite& s : m.missile) s.shown = false;
    for (auto& lines : m.lines)
        for (Line& l : lines) l.shown = false;
    for (StatusPanel& p : m.panel) p.left = p.top = -1000;  // off the window
    return m;
}

TEST(BattlePainter, PutsUprightShotsAndPicturesWhereAPenAndAPictureDrawnAsTheyStandWould) {
    std::mt19937 random(19);
    std::uniform_real_distribution<float> at(10, 60), fraction(0, 1);
    const float halves[] = {0.5f, 0.25f, 0.75f, 0.0f};
    const QImage picture = art::shuttleIcon();
    int differing = 0, frames = 0;
    for (int i = 0; i < 400; ++i) {
        // The first positions land on and either side of half pixels, where rounding tells.
        const float x = i < 64 ? 30 + halves[i % 4] + (i / 16) * 0.0625f : at(random);
        const float y = i < 64 ? 20 + halves[(i / 4) % 4] : at(random);
        const float length = 24 + (i % 3 ? 0 : fraction(random));
        BattleModel m = bareFrame();
        const float widths[] = {1, 2, 3, 10};
        const float width = widths[i % 4];
        const bool across = i % 5 == 0, backwards = i % 2 == 1;
        Line& shot = m.lines[0][0];
        shot = across ? Line{x, y, x + length, y, colour::LightRed, width, true} : Line{x, y, x, y + length, colour::LightRed, width, true};
        if (backwards) {
            std::swap(shot.X1, shot.X2);
            std::swap(shot.Y1, shot.Y2);
        }
        m.ship[1] = Sprite{y - 30, x - 25, 32, 32, true, gamePictures().add(picture, "ship 2")};  // partly off the window at times

        QImage expected(120, 100, QImage::Format_RGB32);
        expected.fill(Qt::black);
        {
            QPainter p(&expected);
            const Rgb red = paletteColour(colour::LightRed);
            p.setPen(QPen(QColor(red.r, red.g, red.b), width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(shot.X1, shot.Y1), QPointF(shot.X2, shot.Y2));
            p.drawImage(QPointF(m.ship[1].left, m.ship[1].top), picture);
        }
        ++frames;
        if (painted(m, nullptr) != expected) {
            ADD_FAILURE() << "shot from " << shot.X1 << ", " << shot.Y1 << " to " << shot.X2 << ", " << shot.Y2 << " of width " << width;
            if (++differing > 5) break;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << frames;
}

TEST(BattlePainter, AtTwiceThePixelsDoublesPicturesPixelForPixelAndSetsTheTextFiner) {
    BattleModel m = frameInFlight();
    // Shots are drawn at the finer pixels: a slanted one, or one whose edges fall between
    // pixels, is not the coarser one doubled.
    m.lines[0][1].shown = m.lines[1][4].shown = false;
    m.lines[0][0].width = 2;
    m.ship[1].left = 40;
    m.ship[1].top = 90;
    const QImage single = painted(m, nullptr, 1), twice = painted(m, nullptr, 2);
    ASSERT_EQ(twice.size(), single.size() * 2);

    QRegion panels;
    for (const StatusPanel& p : m.panel) panels += QRect(static_cast<int>(p.left), static_cast<int>(p.top), 241, 73);
    int notDoubled = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x)
            if (!panels.contains(QPoint(x, y)))
                for (int i = 0; i < 4; ++i)
                    if (twice.pixel(2 * x + i % 2, 2 * y + i / 2) != single.pixel(x, y)) ++notDoubled;
    EXPECT_EQ(notDoubled, 0) << "pixels outside the panels that are not the single frame's doubled";

    // The labels' letters have edges finer than a doubled pixel: some two-by-two block of
    // the finer frame holds two colours.
    const QRect labels(static_cast<int>(m.panel[0].left) + 128, static_cast<int>(m.panel[0].top) + 8, 50, 48);
    int finer = 0;
    for (int y = labels.top(); y <= labels.bottom(); ++y)
        for (int x = labels.left(); x <= labels.right(); ++x) {
            const QRgb corner = twice.pixel(2 * x, 2 * y);
            if (twice.pixel(2 * x + 1, 2 * y) != corner || twice.pixel(2 * x, 2 * y + 1) != corner ||
                twice.pixel(2 * x + 1, 2 * y + 1) != corner)
                ++finer;
        }
    EXPECT_GT(finer, 20) << "two-by-two blocks of the labels holding more than one colour";
}

}  // namespace
}  // namespace korvane
