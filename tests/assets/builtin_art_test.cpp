/*
 * Checks the pictures drawn in code by their pixels: the star field, the missile and the icons.
 * The star field is broken into groups of touching white pixels, which are then counted by shape
 * and by place. The missile is compared with a drawing written out as rules for each row. The
 * icons are judged by looser measures, such as how many pixels have a telling colour and how much
 * of the square is covered, so small changes of drawing can pass.
 */
#include "common/builtin_art.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace korvane {
namespace {

struct Star {
    int pixels = 0;
    QRect bounds;
};

// Stars as groups of white pixels touching each other, diagonals included.
std::vector<Star> starsOf(const QImage& image) {
    // One mark for each pixel, row after row: pixel (x, y) is at y * width + x. A marked pixel
    // already belongs to a star.
    std::vector<int> seen(static_cast<std::size_t>(image.width() * image.height()));
    std::vector<Star> stars;
    auto white = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!white(x, y) || seen[static_cast<std::size_t>(y * image.width() + x)]) continue;
            Star star;
            // A flood fill with its own stack: it starts at the first unmarked white pixel in
            // reading order and takes in the whole group before the scan goes on, so each group
            // gives exactly one Star.
            std::vector<QPoint> todo = {QPoint(x, y)};
            seen[static_cast<std::size_t>(y * image.width() + x)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++star.pixels;
                // A fresh Star has a null rectangle, so the first pixel sets the bounds and later
                // ones widen them.
                star.bounds = star.bounds.isNull() ? QRect(p, QSize(1, 1)) : star.bounds.united(QRect(p, QSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
                        auto& mark = seen[static_cast<std::size_t>(ny * image.width() + nx)];
                        if (!mark && white(nx, ny)) {
                            // Marked when pushed, not when popped; otherwise a pixel with several
                            // white neighbours would be pushed and counted more than once.
                            mark = 1;
                            todo.emplace_back(nx, ny);
                        }
                    }
            }
            stars.push_back(star);
        }
    }
    return stars;
}

TEST(StarField, HoldsExactly138EvenlySpreadStarsOnOneBitBlack) {
    const QImage sky = art::starField();
    ASSERT_EQ(sky.size(), QSize(839, 600));
    EXPECT_EQ(sky.depth(), 1);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            ASSERT_TRUE(sky.pixel(x, y) == qRgb(0, 0, 0) || sky.pixel(x, y) == qRgb(255, 255, 255)) << x << "," << y;

    const std::vector<Star> stars = starsOf(sky);
    ASSERT_EQ(stars.size(), 138u);
    // The three kinds must account for all the stars: 65 + 65 + 8 = 138. The small ones are 2 or 3
    // pixels within a 2 by 2 square; a star of another shape is counted nowhere and makes one of
    // the totals fall short.
    int dots = 0, squares = 0, small = 0;
    for (const Star& s : stars) {
        if (s.pixels == 1) ++dots;
        else if (s.pixels == 4 && s.bounds.size() == QSize(2, 2)) ++squares;
        else if (s.pixels <= 3 && s.bounds.width() <= 2 && s.bounds.height() <= 2) ++small;
    }
    EXPECT_EQ(dots, 65);
    EXPECT_EQ(squares, 65);
    EXPECT_EQ(small, 8);

    // Spread over the whole sky: each sixth of it holds close to a sixth of the stars.
    std::map<int, int> perPart;
    // Three columns by two rows, numbered 0 to 5 by the star's top left corner. A star at (300,
    // 310) falls in column 900 / 839 = 1 and row 620 / 600 = 1, which is part 1 + 3 = 4.
    for (const Star& s : stars) ++perPart[s.bounds.x() * 3 / sky.width() + 3 * (s.bounds.y() * 2 / sky.height())];
    // A part without stars never gets a key, so the size shows that none is empty.
    ASSERT_EQ(perPart.size(), 6u);
    for (const auto& [part, count] : perPart) {
        // An even spread would be 138 / 6 = 23 in each part; 6 either way is allowed.
        EXPECT_GE(count, 17) << "part " << part;
        EXPECT_LE(count, 29) << "part " << part;
    }
    EXPECT_TRUE(sky == art::starField()) << "the sky must be the same on every call";
}

TEST(Missile, MatchesItsDrawingPixelForPixel) {
    const QRgb grey = qRgb(192, 192, 192), blue = qRgb(0, 0, 255), cyan = qRgb(0, 255, 255), black = qRgb(0, 0, 0);
    // Nose, body, fins and exhaust, row by row from the top.
    auto expected = [&](int x, int y) -> QRgb {
        if (y <= 1) return x >= 4 && x <= 5 ? grey : black;
        if (y <= 15) return x >= 3 && x <= 6 ? grey : black;
        if (y == 16) return x >= 2 && x <= 7 ? grey : black;
        if (y == 17) {
            if (x == 2 || x == 7) return grey;
            if (x == 3 || x == 6) return blue;
            if (x == 4 || x == 5) return cyan;
            return black;
        }
        if (y == 18) return x >= 3 && x <= 6 ? blue : black;
        // Only row 19 is left by now: the tail of the exhaust, as narrow as the nose.
        return x >= 4 && x <= 5 ? blue : black;
    };
    const QImage m = art::missile();
    ASSERT_EQ(m.size(), QSize(10, 20));
    // The alpha bits are forced on before comparing, because qRgb gives opaque colours and only
    // the colour matters here.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(m.pixel(x, y) | 0xff000000u, expected(x, y)) << x << "," << y;
}

TEST(Icons, AreRecognisable32By32PicturesOnATransparentGround) {
    // Each subject is known by a range of colour and a least number of pixels in it, so shading
    // and soft edges may change without failing the test.
    struct Icon {
        const char* what;
        std::function<QImage()> draw;
        std::function<bool(QRgb)> signature;  // the colour the subject is known by
        int least;                            // pixels of it
    };
    const std::vector<Icon> icons = {
        {"shuttle", art::shuttleIcon, [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; }, 100},
        {"help", art::helpIcon, [](QRgb p) { return qBlue(p) > 90 && qRed(p) < 90 && qGreen(p) < 120; }, 350},
        {"computer", art::computerIcon, [](QRgb p) { return qBlue(p) > 120 && qRed(p) < 110; }, 80},
    };
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon.what);
        const QImage image = icon.draw().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);
        int opaque = 0, signature = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = image.pixel(x, y);
                // Soft rim pixels are left out of both counts, since their colour says little
                // about the subject.
                if (qAlpha(p) < 250) continue;
                ++opaque;
                if (icon.signature(p)) ++signature;
            }
        // More than a quarter of the square, 256 of 1024 pixels, must be solid.
        EXPECT_GT(opaque, 32 * 32 / 4);
        EXPECT_GE(signature, icon.least);
    }
    // The help icon's letter is white, down the middle of the disc.
    const QImage help = art::helpIcon();
    for (int y : {8, 18, 24}) EXPECT_GT(qRed(help.pixel(16, y)), 230) << "row " << y;
}

struct Coverage {
    double ink = 0;   // mean opacity: the share of the area the shapes cover
    double edge = 0;  // share of the area half-transparent: the soft rim of the shapes
};

// Ink adds up opacity, so two half-transparent pixels weigh about as much as one solid pixel. Edge
// counts pixels with alpha from 17 to 239. Both are divided by the area, which lets icons of
// different sizes be compared.
Coverage coverageOf(const QImage& icon) {
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    double ink = 0;
    int edge = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            ink += alpha / 255.0;
            if (alpha > 16 && alpha < 240) ++edge;
        }
    const double area = image.width() * image.height();
    return {ink / area, edge / area};
}

// The desktop's icon sizes: each fills its square as the 32-pixel icon does, and the larger
// ones have the crisp rim of shapes drawn at that size, where a 32-pixel picture scaled up
// would have a rim blurred over several pixels.
TEST(Icons, TheShuttleIsDrawnAfreshAtEachDesktopSize) {
    const Coverage at32 = coverageOf(art::shuttleIcon());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = art::shuttleIconOfSize(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
        const Coverage drawn = coverageOf(icon);
        // The share may differ by 3 hundredths of the area: about 7 pixels at size 16, about 1966
        // at size 256.
        EXPECT_NEAR(drawn.ink, at32.ink, 0.03);
        // A rim of constant width takes a smaller share of the area as the icon grows, while
        // scaling up widens the rim with the picture. At small sizes the two are too close to tell
        // apart.
        if (size >= 64) {
            const Coverage scaledUp = coverageOf(art::shuttleIcon().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            EXPECT_LT(drawn.edge, scaledUp.edge * 0.6) << "drawn " << drawn.edge << ", scaled up " << scaledUp.edge;
        }
    }
    EXPECT_EQ(art::shuttleIconOfSize(32), art::shuttleIcon());
}

}  // namespace
}  // namespace korvane
