/*
 * Builds the frames of an explosion from a single ship picture. prepare settles everything random
 * once, from the seed: where the hull breaks, how the pieces fly, where puffs and embers go.
 * explosionFrames then draws each frame from that unchanging Blast and a progress p running from 0
 * to 1, so no frame depends on the one before. Within a frame the layers go on in place and in
 * order: pieces, smoke with fire and flash, embers, and last the fade at the edges.
 */
#include "assets/explosion.h"

#include "assets/pixel_kit.h"
#include "common/fixed_random.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvane::assets {

namespace {

// An upper limit rather than an exact count: two pieces may draw the same starting pixel, and then
// the later one stays empty.
constexpr int kPieces = 14;
constexpr int kPuffs = 16;
constexpr int kEmbers = 48;

struct Piece {
    QImage image;  // the piece alone, the rest transparent
    QPointF origin;
    // Reached in full at p = 1 only, where spread(p) is 1; the same holds for spin.
    QPointF drift;   // pixels moved by the last frame
    double spin;     // degrees turned by the last frame
    // Measured in progress p: 0.45 is gone before the middle of the blast, while 1.5 still has a
    // third left in the last frame.
    double life;     // how soon it burns away: small pieces vanish in the fire
};

struct Puff {
    QPointF direction;  // unit
    double reach, size;
};

struct Ember {
    QPointF start, direction;
    // reach is in pixels, life in progress p as for a piece, and warmth mixes from yellow at 0 to
    // red at 1.
    double reach, life, warmth;
};

// How far the blast has spread: fast at first, slowing as it thins out.
double spread(double p) { return 1 - (1 - p) * (1 - p); }

// Expects a < b, as equal ends would divide by zero. Values outside the span are held at 0 or 1.
double smoothstep(double a, double b, double v) {
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Fire colour for a heat: dull red, orange, yellow, then white at the core.
QRgb fireColour(double heat) {
    struct Stop { double at; int r, g, b; };
    // The stops must stay in rising order of heat, as the search below takes the first one that is
    // not below the heat.
    constexpr std::array<Stop, 6> kRamp = {{
        {0.15, 70, 12, 0}, {0.35, 190, 42, 0}, {0.6, 255, 122, 12}, {0.85, 255, 200, 80}, {1.1, 255, 248, 210}, {1.4, 255, 255, 255},
    }};
    if (heat <= kRamp.front().at) return qRgb(kRamp.front().r, kRamp.front().g, kRamp.front().b);
    for (std::size_t i = 1; i < kRamp.size(); ++i) {
        if (heat <= kRamp[i].at) {
            const Stop& a = kRamp[i - 1];
            const Stop& b = kRamp[i];
            // Share of the way between two stops: heat 0.475 lies halfway from 0.35 to 0.6 and
            // gives about (222, 82, 6).
            const double t = (heat - a.at) / (b.at - a.at);
            return qRgb(static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
                        static_cast<int>(a.b + (b.b - a.b) * t));
        }
    }
    return qRgb(255, 255, 255);
}

// The mean of all lit pixel centres, so a wide wing pulls the blast towards itself. A picture with
// no lit pixel gets its middle instead of a division by zero.
QPointF centreOf(const QImage& ship) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < ship.height(); ++y)
        for (int x = 0; x < ship.width(); ++x)
            if (isShip(ship.pixel(x, y))) {
                sx += x + 0.5;
                sy += y + 0.5;
                n += 1;
            }
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF(ship.width() / 2.0, ship.height() / 2.0);
}

// The hull broken along the cells around a few random points, each cell flying off
// away from the blast.
std::vector<Piece> breakUp(const QImage& ship, QPointF centre, double reach, FixedRandom& r) {
    // Each cell grows around a lit pixel picked at random, so the starting points lie on the hull
    // and not in the empty background.
    std::vector<QPoint> cells;
    std::vector<QPoint> hull;
    for (int y = 0; y < ship.height(); ++y)
        for (int x = 0; x < ship.width(); ++x)
            if (isShip(ship.pixel(x, y))) hull.emplace_back(x, y);
    // With no hull there is nothing to pick from: the draw below would ask for an index up to -1.
    // drawPieces copes with an empty list.
    if (hull.empty()) return {};
    for (int i = 0; i < kPieces; ++i) cells.push_back(hull[static_cast<std::size_t>(r.between(0, static_cast<int>(hull.size()) - 1))]);

    std::vector<Piece> pieces(cells.size());
    std::vector<QPointF> sums(cells.size());
    std::vector<int> counts(cells.size());
    for (Piece& piece : pieces) {
        piece.image = QImage(ship.size(), QImage::Format_ARGB32_Premultiplied);
        piece.image.fill(Qt::transparent);
    }
    for (const QPoint& p : hull) {
        std::size_t best = 0;
        // Every hull pixel goes to its nearest starting point; squared distances are enough to
        // compare. On a tie the lower index wins, which is why a repeated starting point receives
        // no pixels.
        for (std::size_t i = 1; i < cells.size(); ++i)
            if (QPoint::dotProduct(p - cells[i], p - cells[i]) < QPoint::dotProduct(p - cells[best], p - cells[best])) best = i;
        // Full alpha marks the pixel as part of this piece; drawPieces reads alpha to find both
        // the shape and its torn edge.
        pieces[best].image.setPixel(p, ship.pixel(p) | 0xff000000u);
        sums[best] += QPointF(p) + QPointF(0.5, 0.5);
        ++counts[best];
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        // The middle of the piece's own pixels, used as the pivot it tumbles about. An empty piece
        // takes its starting point, which avoids dividing by zero.
        piece.origin = counts[i] ? sums[i] / counts[i] : QPointF(cells[i]);
        QPointF away = piece.origin - centre;
        const double length = std::hypot(away.x(), away.y());
        // Closer than half a pixel to the centre, the direction outward means little and the
        // division could blow up, so chance decides.
        away = length > 0.5 ? away / length : QPointF(std::cos(r.range(0, 6.3)), std::sin(r.range(0, 6.3)));
        const double jitter = r.range(-0.5, 0.5);
        // Turns the outward direction by the jitter, at most half a radian or about 29 degrees, so
        // the pieces do not fly out like spokes.
        const QPointF dir(away.x() * std::cos(jitter) - away.y() * std::sin(jitter), away.x() * std::sin(jitter) + away.y() * std::cos(jitter));
        piece.drift = dir * reach * r.range(0.45, 1.0);
        piece.spin = r.range(40, 170) * (r.unit() < 0.5 ? -1 : 1);
        piece.life = r.range(0.45, 1.5);
    }
    return pieces;
}

void drawPieces(QImage& frame, const std::vector<Piece>& pieces, double p) {
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Piece& piece : pieces) {
        const double left = std::max(0.0, 1 - p / piece.life);
        if (left <= 0) continue;
        // Torn edges glow from the blast; the metal darkens to char as it cools.
        QImage look = piece.image.copy();
        // Rises to its peak near p = 0.36 and is back at zero near p = 0.71; the cap keeps it
        // there instead of letting the sine turn negative.
        const double heat = std::sin(std::numbers::pi * std::min(1.0, p * 1.4));
        for (int y = 0; y < look.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(look.scanLine(y));
            for (int x = 0; x < look.width(); ++x) {
                if (qAlpha(line[x]) == 0) continue;
                // The border tests come first so that pixel() is never asked for a neighbour
                // outside the image.
                const bool edge = x == 0 || y == 0 || x == look.width() - 1 || y == look.height() - 1 ||
                                  qAlpha(piece.image.pixel(x - 1, y)) == 0 || qAlpha(piece.image.pixel(x + 1, y)) == 0 ||
                                  qAlpha(piece.image.pixel(x, y - 1)) == 0 || qAlpha(piece.image.pixel(x, y + 1)) == 0;
                QRgb c = blend(line[x], qRgb(48, 36, 32), std::min(1.0, 0.35 + p * 1.2));
                if (edge) c = blend(c, qRgb(255, 140, 40), 0.9 * heat + 0.1);
                // A piece darkens to a quarter of its brightness but stays opaque until its life
                // runs out, because full alpha is put back here.
                line[x] = scaled(c, 0.25 + 0.75 * left) | 0xff000000u;
            }
        }
        const double move = spread(p);
        // Applied to the image in reverse order: the pivot moves to zero, the piece turns about
        // it, then it is set down at its drifted place. Swapping the steps would swing it around
        // the picture's corner.
        QTransform t;
        t.translate(piece.origin.x() + piece.drift.x() * move, piece.origin.y() + piece.drift.y() * move);
        t.rotate(piece.spin * move);
        t.translate(-piece.origin.x(), -piece.origin.y());
        painter.setTransform(t);
        painter.drawImage(0, 0, look);
    }
}

// The fire thins out towards the picture's edges, so the sprite's box never shows as
// a straight cut through the flames.
void fadeEdges(QImage& frame) {
    constexpr double kFade = 4.0;
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        const double dy = std::min(y, frame.height() - 1 - y);
        for (int x = 0; x < frame.width(); ++x) {
            const double edge = std::min<double>(dy, std::min(x, frame.width() - 1 - x));
            // Factors from the border inwards are 0, 0.16, 0.5 and 0.84, so the outermost pixels
            // are always black and the fourth pixel in from them is untouched.
            if (edge < kFade) line[x] = scaled(line[x], smoothstep(0.0, kFade, edge));
        }
    }
}

// Everything about one blast that stays the same from frame to frame.
struct Blast {
    QPointF centre;
    double radius;  // how far the fireball may reach, keeping inside the picture
    std::vector<Piece> pieces;
    std::array<Puff, kPuffs> puffs;
    std::array<Ember, kEmbers> embers;
    // Kept for the whole blast, so the smoke pattern drifts from frame to frame instead of
    // flickering.
    std::uint64_t noiseSeed;
};

Blast prepare(const QImage& ship, std::uint64_t seed) {
    Blast b;
    b.centre = centreOf(ship);
    // A 50 by 58 picture gives 23.5. burn divides by this and by puff sizes taken from it, so the
    // shorter side must be longer than 3 pixels.
    b.radius = std::min(ship.width(), ship.height()) / 2.0 - 1.5;
    FixedRandom r(seed);
    // The generator is shared by pieces, puffs, embers and noise in turn: one more or one fewer
    // draw here changes everything after it.
    b.pieces = breakUp(ship, b.centre, b.radius * 1.15, r);
    for (Puff& puff : b.puffs) {
        const double a = r.range(0, 2 * std::numbers::pi);
        puff = {QPointF(std::cos(a), std::sin(a)), r.range(0.0, 0.7) * b.radius, r.range(0.25, 0.55) * b.radius};
    }
    for (Ember& e : b.embers) {
        const double a = r.range(0, 2 * std::numbers::pi);
        e = {b.centre + QPointF(r.signedUnit(), r.signedUnit()) * 3.0, QPointF(std::cos(a), std::sin(a)),
             r.range(0.3, 1.05) * b.radius, r.range(0.5, 1.7), r.unit()};
    }
    b.noiseSeed = r.next();
    return b;
}

// Smoke, fire and the first flash over whatever the frame already shows, at progress p.
void burn(QImage& frame, const Blast& b, double p) {
    const double grow = spread(p);
    // Falls from 1.25 to 0 at p = 1; p must not pass 1, or the power would be taken of a negative
    // number.
    const double level = 1.25 * std::pow(1 - p, 0.8);  // how hot the fireball still burns
    // Nothing at the start, thickest near p = 0.36, and gone from about p = 0.91 on.
    const double smokiness = 0.75 * std::sin(std::numbers::pi * std::pow(std::min(1.0, p * 1.1), 0.75));
    const double flash = std::exp(-p * 9);
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const QPointF at(x + 0.5, y + 0.5);
            double heat = 0, smoke = 0;
            for (const Puff& puff : b.puffs) {
                const QPointF c = b.centre + puff.direction * puff.reach * grow;
                const double size = puff.size * (0.45 + 0.8 * grow);
                const double d = std::hypot(at.x() - c.x(), at.y() - c.y());
                // A rounded bump: 1 in the puff's middle, 0.75 halfway out, 0 from its rim on.
                // Overlapping puffs add up.
                heat += std::max(0.0, 1 - (d / size) * (d / size));
                const double smokeSize = size * 1.3;
                smoke += std::max(0.0, 1 - (d / smokeSize) * (d / smokeSize));
            }
            // Lies between 0.7 and 1.35. Adding p to the coordinates slides the coarse pattern
            // sideways and the fine one vertically, which makes the fire seem to boil.
            const double billow = 0.7 + 0.4 * smoothNoise(x / 3.0 + p * 3, y / 3.0, b.noiseSeed) +
                                  0.25 * smoothNoise(x / 1.4, y / 1.4 + p * 5, b.noiseSeed + 1);
            // The exponential tames overlapping puffs: a sum of 1 gives 0.73 and a sum of 3 only
            // 0.98, before billow and level apply.
            heat = (1 - std::exp(-1.3 * heat)) * billow * std::max(0.0, level);
            smoke = std::min(1.0, smoke * (billow - 0.3) * 0.8) * smokiness;

            QRgb px = line[x];
            px = blend(px, qRgb(84, 68, 60), smoke);
            // Fire goes over smoke: below heat 0.08 it adds nothing, from 0.5 on it hides what
            // lies under it.
            px = blend(px, fireColour(heat), smoothstep(0.08, 0.5, heat));

            // The flash: a white core with three pairs of rays, gone within a few frames.
            const double dx = at.x() - b.centre.x(), dy = at.y() - b.centre.y();
            const double d = std::hypot(dx, dy) / b.radius;
            // The high power narrows the rays: where the cosine has dropped to 0.9, only 0.08 of
            // the light is left.
            const double rays = std::pow(std::max(0.0, std::cos(3 * std::atan2(dy, dx) + 0.4)), 24) * std::max(0.0, 1 - d);
            const double light = flash * (1.6 * std::exp(-d * d * 16) + 0.9 * rays);
            line[x] = addLight(px, 255 * light, 245 * light, 220 * light);
        }
    }
}

void scatterEmbers(QImage& frame, const Blast& b, double p) {
    for (const Ember& e : b.embers) {
        const double glow = std::max(0.0, 1 - p / e.life);
        if (glow <= 0) continue;
        // Embers start a quarter of their reach out and end at 1.25 times it, so some leave the
        // picture and are skipped below.
        const QPointF at = e.start + e.direction * e.reach * (0.25 + spread(p));
        // floor rather than a plain cast: -0.3 would be cut to 0 and light a border pixel, though
        // the ember is already outside.
        const int x = static_cast<int>(std::floor(at.x())), y = static_cast<int>(std::floor(at.y()));
        if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
        const QRgb c = blend(qRgb(255, 220, 90), qRgb(220, 50, 10), e.warmth);
        frame.setPixel(x, y, addLight(frame.pixel(x, y), qRed(c) * glow, qGreen(c) * glow, qBlue(c) * glow));
    }
}

}  // namespace

std::vector<QImage> explosionFrames(const QImage& shipPicture, int frames, std::uint64_t seed) {
    // The drawing steps write scan lines as QRgb, so the frames copied from this must hold 32 bits
    // a pixel.
    const QImage ship = shipPicture.convertToFormat(QImage::Format_RGB32);
    const Blast blast = prepare(ship, seed);
    std::vector<QImage> out;
    for (int i = 0; i < frames; ++i) {
        // Five frames give 0, 0.25, 0.5, 0.75 and 1. A single frame stays at 0, avoiding a
        // division by zero.
        const double p = frames > 1 ? static_cast<double>(i) / (frames - 1) : 0.0;
        // The first frame is the whole ship in the flash; after it, only its pieces.
        QImage frame = ship.copy();
        if (i > 0) {
            frame.fill(Qt::black);
            drawPieces(frame, blast.pieces, p);
        }
        burn(frame, blast, p);
        if (i > 0) scatterEmbers(frame, blast, p);
        // Must come last, so that pieces and embers near the border fade along with the fire.
        fadeEdges(frame);
        out.push_back(frame);
    }
    return out;
}

}  // namespace korvane::assets
