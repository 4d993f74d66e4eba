/*
 * Builds the program's pictures in memory from shapes and numbers in the code. The star field and
 * the missile are set pixel by pixel; the icons are painted as smooth paths, each passed as a
 * drawing function to icon(), which handles size and transparency. The star field takes its
 * shuffle, its dark cells and its star positions in that order from one seeded generator, so
 * adding, removing or reordering a draw changes the picture from there on.
 */
#include "common/builtin_art.h"

#include "common/fixed_random.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace korvane::art {

namespace {

// The shapes a star can take, as pixel offsets from its top-left corner.
using Shape = std::vector<std::pair<int, int>>;
const Shape kDot = {{0, 0}};
const Shape kSquare = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
const Shape kWide = {{0, 0}, {1, 0}};
const Shape kTall = {{0, 0}, {0, 1}};
const Shape kCorner = {{0, 0}, {1, 0}, {0, 1}};
const Shape kHook = {{0, 0}, {1, 0}, {1, 1}};

struct StarKind {
    const Shape* shape;
    int count;
};
// 65 dots, 65 squares and eight small stars of two or three pixels: 138 in all.
constexpr int kStars = 138;
// The counts must add up to kStars: that constant decides how many cells are lit, and starField
// takes one shape from this table's list for each. With fewer shapes it would read past the end of
// the list.
const std::array<StarKind, 6> kStarKinds = {{
    {&kDot, 65}, {&kSquare, 65}, {&kWide, 3}, {&kTall, 2}, {&kCorner, 2}, {&kHook, 1},
}};

// One star to a cell of a 14 x 10 grid, two cells left dark: even cover without the
// rows and columns of a plain grid. A star keeps a pixel clear of its cell's far edges,
// so neighbours never touch.
constexpr int kColumns = 14;
constexpr int kRows = 10;
constexpr int kStarReach = 2;  // widest star, in pixels

// An icon drawn on a 32-unit grid, four times finer than its `size` in pixels and averaged
// down, on a transparent ground: every size is drawn afresh from the shapes, never scaled
// from another size's pixels.
QImage icon(const std::function<void(QPainter&)>& draw, int size = 32) {
    constexpr int kFine = 4;
    // At size 32 the canvas is 128 pixels wide and one unit covers 4 of them; at 16 it is 64 wide
    // and a unit covers 2. Premultiplied colour keeps the averaging from mixing the colour of
    // transparent pixels into the edges.
    QImage fine(size * kFine, size * kFine, QImage::Format_ARGB32_Premultiplied);
    fine.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // canvas is scaled.
        QPainter p(&fine);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size * kFine / 32.0, size * kFine / 32.0);
        draw(p);
    }
    return fine.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
}

// A left-to-right gradient in the icon's 32-unit coordinates, not relative to the shape it fills:
// callers pass roughly the shape's own edges, and anything beyond them takes the nearer end
// colour.
QLinearGradient across(double left, double right, QColor lit, QColor shade) {
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0, lit);
    g.setColorAt(1, shade);
    return g;
}

const QColor kInk(16, 16, 20);

}  // namespace

QImage starField() {
    constexpr int kWidth = 839, kHeight = 600;
    QImage image(kWidth, kHeight, QImage::Format_Mono);
    image.setColorCount(2);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    // The pixels are colour table indices, here and in setPixel below. A new QImage starts with
    // undefined contents, so the black has to be written.
    image.fill(0);

    FixedRandom random(0x5a7f1e1dULL);
    std::vector<const Shape*> shapes;
    for (const StarKind& kind : kStarKinds)
        for (int i = 0; i < kind.count; ++i) shapes.push_back(kind.shape);
    // Shuffles from the back, swapping each place with one at or before it. Unshuffled, the shapes
    // would follow the table's order, with the 65 dots filling the top of the picture and the
    // small stars gathered at the bottom.
    for (std::size_t i = shapes.size(); i > 1; --i) std::swap(shapes[i - 1], shapes[static_cast<std::size_t>(random.below(static_cast<int>(i)))]);

    std::array<bool, kColumns * kRows> dark{};
    // 140 cells less 138 stars leaves two to darken. A cell drawn twice doesn't count, so the loop
    // goes on until two different ones are dark.
    for (int left = kColumns * kRows - kStars; left > 0;) {
        const int cell = random.below(kColumns * kRows);
        if (!dark[static_cast<std::size_t>(cell)]) {
            dark[static_cast<std::size_t>(cell)] = true;
            --left;
        }
    }

    std::size_t next = 0;
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        if (dark[static_cast<std::size_t>(cell)]) continue;
        const int column = cell % kColumns, row = cell / kColumns;
        // Multiplying before dividing spreads the remainder: column 0 spans 0 to 59, column 1
        // spans 59 to 119, and the last ends exactly at 839. Cells are 59 or 60 pixels wide, with
        // no gap between them.
        const int x0 = column * kWidth / kColumns, x1 = (column + 1) * kWidth / kColumns;
        const int y0 = row * kHeight / kRows, y1 = (row + 1) * kHeight / kRows;
        // In a 59-pixel cell the offset is drawn below 56, so a star two pixels wide ends at 56 at
        // the latest, short of the cell's last pixel, 58.
        const int x = x0 + random.below(x1 - x0 - kStarReach - 1);
        const int y = y0 + random.below(y1 - y0 - kStarReach - 1);
        for (const auto& [dx, dy] : *shapes[next++]) image.setPixel(x + dx, y + dy, 1);
    }
    return image;
}

QImage missile() {
    // Rows top to bottom: . black, g light grey, b blue, c cyan.
    static constexpr std::array<const char*, 20> kRows = {
        "....gg....", "....gg....", "...gggg...", "...gggg...", "...gggg...", "...gggg...", "...gggg...",
        "...gggg...", "...gggg...", "...gggg...", "...gggg...", "...gggg...", "...gggg...", "...gggg...",
        "...gggg...", "...gggg...", "..gggggg..", "..gbccbg..", "...bbbb...", "....bb....",
    };
    // The size must match the table of 20 strings of 10 characters, since the loops index it by
    // the image's height and width.
    QImage image(10, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb colour = qRgb(0, 0, 0);
            switch (kRows[static_cast<std::size_t>(y)][x]) {
            case 'g': colour = qRgb(192, 192, 192); break;
            case 'b': colour = qRgb(0, 0, 255); break;
            case 'c': colour = qRgb(0, 255, 255); break;
            default: break;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QImage shuttleIcon() { return shuttleIconOfSize(32); }

QImage shuttleIconOfSize(int pixels) {
    // Painted back to front, as later shapes cover earlier ones: tank, boosters, orbiter. Pen
    // widths are in units too, so outlines thin out with the icon: 0.8 of a pixel at size 32, 0.4
    // at 16.
    return icon([](QPainter& p) {
        const QPen outline(kInk, 0.8);
        // The orange tank behind the orbiter, its pointed nose above it.
        QPainterPath tank;
        tank.moveTo(16, 0.8);
        tank.cubicTo(18.6, 2.6, 19.8, 5.5, 19.8, 8.5);
        tank.lineTo(19.8, 27.5);
        tank.lineTo(12.2, 27.5);
        tank.lineTo(12.2, 8.5);
        // Ends on the starting point, which closes the outline without closeSubpath.
        tank.cubicTo(12.2, 5.5, 13.4, 2.6, 16, 0.8);
        p.setPen(outline);
        p.setBrush(across(12, 20, QColor(246, 150, 60), QColor(170, 70, 20)));
        p.drawPath(tank);

        // The two boosters, white with black skirts.
        for (double x : {4.2, 23.0}) {
            // Here x is the booster's left edge and 4.8 its width, which puts the pair at equal
            // distances from the centre line at 16. The pen is set on each pass because the seams
            // below leave it grey.
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(QColor(30, 30, 34));
            QPainterPath skirt;
            skirt.moveTo(x + 0.4, 26.0);
            skirt.lineTo(x + 4.4, 26.0);
            skirt.lineTo(x + 5.2, 31.0);
            skirt.lineTo(x - 0.4, 31.0);
            skirt.closeSubpath();
            p.drawPath(skirt);
            QPainterPath booster;
            // The body reaches down to 26.4, over the skirt's top edge at 26.0, so no gap shows
            // between them.
            booster.moveTo(x + 2.4, 3.0);
            booster.cubicTo(x + 4.2, 4.6, x + 4.8, 6.6, x + 4.8, 8.6);
            booster.lineTo(x + 4.8, 26.4);
            booster.lineTo(x, 26.4);
            booster.lineTo(x, 8.6);
            booster.cubicTo(x, 6.6, x + 0.6, 4.6, x + 2.4, 3.0);
            p.setBrush(across(x, x + 4.8, QColor(255, 255, 255), QColor(160, 164, 172)));
            p.drawPath(booster);
            p.setPen(QPen(QColor(120, 124, 132), 0.6));
            p.drawLine(QPointF(x + 0.3, 10.0), QPointF(x + 4.5, 10.0));
            p.drawLine(QPointF(x + 0.3, 22.0), QPointF(x + 4.5, 22.0));
        }

        // The orbiter in front, nose up.
        QPainterPath orbiter;
        // The outline mirrors itself about x = 16: a point at x on the right has its partner at 32
        // - x on the left, as 26.6 and 5.4 at the wing tips. Move both together.
        orbiter.moveTo(16, 7.0);
        orbiter.cubicTo(17.9, 7.4, 18.9, 9.5, 19.0, 12.0);
        orbiter.lineTo(19.2, 17.5);
        orbiter.lineTo(26.6, 25.5);
        orbiter.lineTo(26.6, 27.8);
        orbiter.lineTo(19.4, 28.2);
        orbiter.lineTo(18.4, 30.4);
        orbiter.lineTo(13.6, 30.4);
        orbiter.lineTo(12.6, 28.2);
        orbiter.lineTo(5.4, 27.8);
        orbiter.lineTo(5.4, 25.5);
        orbiter.lineTo(12.8, 17.5);
        orbiter.lineTo(13.0, 12.0);
        orbiter.cubicTo(13.1, 9.5, 14.1, 7.4, 16, 7.0);
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(across(8, 25, QColor(255, 255, 255), QColor(178, 182, 190)));
        p.drawPath(orbiter);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        QPainterPath windows;
        windows.moveTo(14.0, 10.4);
        windows.lineTo(18.0, 10.4);
        windows.lineTo(18.4, 12.2);
        windows.lineTo(13.6, 12.2);
        windows.closeSubpath();
        p.drawPath(windows);
        // The windows were filled without a pen, so one has to be set again or these lines would
        // not show.
        p.setPen(QPen(QColor(130, 134, 142), 0.5));
        p.drawLine(QPointF(16, 14.0), QPointF(16, 26.5));
        p.setPen(QPen(QColor(90, 92, 100), 0.9));
        p.drawLine(QPointF(19.4, 18.2), QPointF(25.9, 25.2));
        p.drawLine(QPointF(12.6, 18.2), QPointF(6.1, 25.2));
    }, pixels);
}

QImage helpIcon() {
    return icon([](QPainter& p) {
        // The focal point at (11, 9) moves the highlight to the upper left. The radius of 15.5
        // just covers the disc of 15 with half its 0.9 outline, 15.45 in all.
        QRadialGradient disc(QPointF(16, 16), 15.5, QPointF(11, 9));
        disc.setColorAt(0.0, QColor(70, 100, 220));
        disc.setColorAt(0.55, QColor(10, 24, 150));
        disc.setColorAt(1.0, QColor(0, 0, 92));
        p.setPen(QPen(QColor(0, 0, 60), 0.9));
        p.setBrush(disc);
        p.drawEllipse(QPointF(16, 16), 15.0, 15.0);

        // A serif lower-case i.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(16.2, 8.4), 2.6, 2.6);
        QPainterPath letter;
        // Stem and serifs form one outline, so no seams show between them. Its top at 13.0 leaves
        // 2 units below the dot, which ends at 11.0.
        letter.moveTo(12.2, 13.0);
        letter.lineTo(18.4, 13.0);
        letter.lineTo(18.4, 23.4);
        letter.lineTo(20.6, 23.4);
        letter.lineTo(20.6, 25.6);
        letter.lineTo(11.6, 25.6);
        letter.lineTo(11.6, 23.4);
        letter.lineTo(13.8, 23.4);
        letter.lineTo(13.8, 15.0);
        letter.lineTo(12.2, 15.0);
        letter.closeSubpath();
        p.drawPath(letter);
    });
}

QImage computerIcon() {
    return icon([](QPainter& p) {
        const QPen outline(kInk, 0.8);
        const QColor beige(222, 216, 196), beigeShade(150, 144, 124);

        // The case, lying flat under the monitor, with its drive slot and lamp.
        p.setPen(outline);
        p.setBrush(across(2, 30, beige, beigeShade));
        p.drawRoundedRect(QRectF(2.5, 19.5, 27, 5.5), 0.8, 0.8);
        p.setPen(QPen(QColor(60, 58, 52), 0.8));
        p.drawLine(QPointF(17.5, 22.2), QPointF(26.5, 22.2));
        // The lamp is only 1.6 by 1.2 units; an outline would cover much of its green.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 220, 60));
        p.drawRect(QRectF(5.0, 21.6, 1.6, 1.2));

        // The monitor on its foot, screen glowing blue.
        p.setPen(outline);
        p.setBrush(beigeShade);
        // The foot spans 17.0 to 19.6, overlapping the case's top at 19.5 and the monitor's bottom
        // at 17.5, so the three join. The monitor is painted next and hides the upper end.
        p.drawRect(QRectF(13.0, 17.0, 6.0, 2.6));
        p.setBrush(across(5, 27, beige, beigeShade));
        p.drawRoundedRect(QRectF(5.5, 1.5, 21, 16), 1.2, 1.2);
        // Runs between opposite corners of the screen rectangle drawn below, so the two must
        // change together.
        QLinearGradient screen(QPointF(8, 4), QPointF(24, 15));
        screen.setColorAt(0, QColor(90, 150, 255));
        screen.setColorAt(0.5, QColor(20, 60, 200));
        screen.setColorAt(1, QColor(0, 20, 110));
        p.setPen(QPen(QColor(50, 48, 44), 0.7));
        p.setBrush(screen);
        p.drawRect(QRectF(8.0, 4.0, 16, 11));
        p.setPen(QPen(QColor(200, 230, 255), 0.7));
        p.drawLine(QPointF(10, 6.5), QPointF(17, 6.5));
        p.drawLine(QPointF(10, 9.0), QPointF(20, 9.0));
        p.drawLine(QPointF(10, 11.5), QPointF(15, 11.5));

        // The keyboard in front, with rows of keys.
        QPainterPath board;
        // Wider at the front, 29 units against 23 at the back, so the board seems to lie flat
        // towards the viewer.
        board.moveTo(4.5, 26.0);
        board.lineTo(27.5, 26.0);
        board.lineTo(30.5, 31.0);
        board.lineTo(1.5, 31.0);
        board.closeSubpath();
        p.setPen(outline);
        p.setBrush(across(1, 31, beige, beigeShade));
        p.drawPath(board);
        // The dotted pen turns a single line into a row of keys; the front row is longer to follow
        // the board's slanting sides.
        p.setPen(QPen(QColor(90, 86, 74), 0.8, Qt::DotLine));
        p.drawLine(QPointF(5.8, 27.6), QPointF(26.2, 27.6));
        p.drawLine(QPointF(4.6, 29.4), QPointF(27.4, 29.4));
    });
}

}  // namespace korvane::art
