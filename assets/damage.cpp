/*
 * Makes a series of ever more battered pictures from one picture of a ship. planWounds first fixes
 * the place, size, seed and first stage of each wound; damageStages then builds each picture from
 * the unharmed ship, laying on all wounds planned up to that stage. Since the wounds carry their
 * own seeds, the drawing functions hold no state between calls and repeat a wound exactly. They
 * tell metal from space with isShip, so the order in which they run matters: holes turn metal into
 * space, and fire and sparks add light.
 */
#include "assets/damage.h"

#include "assets/pixel_kit.h"
#include "common/fixed_random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace korvane::assets {

namespace {

// What each stage adds. Soot is the grime over the whole hull, which thickens as the
// ship is worn down.
struct StageWounds {
    int scorches, cracks, holes, sparks, flames;
    // Unlike the wound counts, soot and thrust are the stage's whole value and not an addition,
    // because each stage starts again from the unharmed ship.
    double soot;
    double thrust;  // how much of the engines' flame is left
};
// One row a stage, stage 1 first. Should kDamageStages grow without a new row here, the extra
// stage would be all zeros, thrust included.
constexpr std::array<StageWounds, kDamageStages> kStages = {{
    {3, 0, 0, 0, 0, 0.00, 1.00},
    {2, 1, 1, 1, 0, 0.05, 1.00},
    {2, 1, 2, 2, 0, 0.10, 0.90},
    {2, 1, 1, 2, 0, 0.16, 0.75},
    {2, 1, 2, 3, 1, 0.24, 0.55},
    {3, 2, 2, 4, 2, 0.45, 0.35},
}};

const QRgb kSoot = qRgb(24, 17, 12);
const QRgb kHot = qRgb(255, 118, 28);

enum class Kind { Scorch, Crack, Hole, Break, Flame, Spark };

struct Wound {
    Kind kind;
    // The first stage that shows the wound; later stages show it too.
    int stage;
    QPointF at;
    double size;
    std::uint64_t seed;
};

// A ragged edge: how far the rim reaches out at a given angle, about 1 on average.
double ragged(double angle, std::uint64_t seed, double depth) {
    // The generator restarts from the seed on each call, so all pixels of one wound see the same
    // rim. Whole multiples of the angle make the rim close on itself, and the weights add up to 1,
    // which keeps the result within 1 - depth and 1 + depth.
    FixedRandom r(seed);
    const double p1 = r.range(0, 6.3), p2 = r.range(0, 6.3), p3 = r.range(0, 6.3);
    return 1.0 + depth * (0.5 * std::sin(3 * angle + p1) + 0.3 * std::sin(5 * angle + p2) + 0.2 * std::sin(9 * angle + p3));
}

// Calls fn for the pixels of a square about `at`, cut to the picture, with the offset from `at` to
// the pixel's centre. The square may be larger than the wound: fn itself decides the shape.
template <typename Fn>
void around(QImage& image, QPointF at, double reach, Fn&& fn) {
    const int x0 = std::max(0, static_cast<int>(std::floor(at.x() - reach)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(at.x() + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(at.y() - reach)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(at.y() + reach)));
    for (int y = y0; y <= y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x <= x1; ++x) fn(x, y, line[x], QPointF(x + 0.5 - at.x(), y + 0.5 - at.y()));
    }
}

void scorch(QImage& image, const Wound& w) {
    // The rim reaches at most 1.4 sizes out at a depth of 0.4, so the square must be this large to
    // hold it.
    around(image, w.at, w.size * 1.4, [&](int x, int y, QRgb& px, QPointF d) {
        const double edge = w.size * ragged(std::atan2(d.y(), d.x()), w.seed, 0.4);
        const double r = std::hypot(d.x(), d.y()) / edge;
        // Leaving at r >= 1 also keeps the base of the power below positive.
        if (r >= 1 || !isShip(px)) return;
        const double mottle = 0.55 + 0.45 * smoothNoise(x / 1.6, y / 1.6, w.seed);
        px = blend(px, kSoot, 0.95 * std::pow(1 - r * r, 0.6) * mottle);
    });
}

void crack(QImage& image, const Wound& w) {
    FixedRandom r(w.seed);
    QPointF at = w.at;
    double angle = r.range(0, 2 * std::numbers::pi);
    // A random walk of five steps, each a fifth of the size and turned by up to 0.7 radians from
    // the last, so the crack's length along its bends equals its size.
    for (int step = 0; step < 5; ++step) {
        angle += r.range(-0.7, 0.7);
        const QPointF next = at + QPointF(std::cos(angle), std::sin(angle)) * (w.size / 5);
        // Samples lie close together, so one pixel can be hit several times and darkens further
        // with each hit.
        for (double t = 0; t <= 1.0; t += 0.2) {
            const QPointF p = at + (next - at) * t;
            const int x = static_cast<int>(p.x()), y = static_cast<int>(p.y());
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            QRgb& px = reinterpret_cast<QRgb*>(image.scanLine(y))[x];
            if (isShip(px)) px = blend(px, qRgb(10, 8, 6), 0.8);
        }
        at = next;
    }
}

// A hole punched through the hull, or at a larger size a part torn away: space shows
// through, the rim glows hot and the metal around it is charred.
void tear(QImage& image, const Wound& w, double depth, double glow, double charWidth) {
    const QImage before = image.copy();
    // The reach adds up the furthest rim, the glow and the charring, with a pixel to spare. A hole
    // of size 2 drawn with 0.3, 0.8 and 1.6 has its rim between 1.4 and 2.6 and a reach of 6.
    around(image, w.at, w.size * (1 + depth) + glow + charWidth + 1, [&](int x, int y, QRgb& px, QPointF d) {
        const double edge = w.size * ragged(std::atan2(d.y(), d.x()), w.seed, depth);
        const double r = std::hypot(d.x(), d.y());
        if (r < edge) {
            px = qRgb(0, 0, 0);
        } else if (isShip(before.pixel(x, y))) {
            // The glow has lost half its strength where the charring takes over, and the soot then
            // fades from 0.7 to nothing.
            if (r < edge + glow)
                px = blend(px, kHot, (0.3 + 0.6 * grain(x, y, w.seed)) * (1 - 0.5 * (r - edge) / glow));
            else if (r < edge + glow + charWidth)
                px = blend(px, kSoot, 0.7 * (1 - (r - edge - glow) / charWidth));
        }
    });
}

void flame(QImage& image, const Wound& w) {
    around(image, w.at, w.size * 2, [&](int x, int y, QRgb& px, QPointF d) {
        // Tongues lean away from the nose, like the wake of a burning ship.
        const double r = std::hypot(d.x() * 1.3, d.y() < 0 ? d.y() * 1.6 : d.y() * 0.8) / (w.size * 2);
        if (r >= 1) return;
        // Green falls with the square of the heat and blue with its cube, so the flame reddens
        // outwards: a heat of 0.5 adds 127.5 red, 37.5 green and 5 blue. There is no isShip test,
        // so the light spreads over space as well.
        const double heat = (1 - r) * (0.75 + 0.5 * grain(x, y, w.seed));
        px = addLight(px, 255 * heat, 150 * heat * heat, 40 * heat * heat * heat);
    });
}

void spark(QImage& image, const Wound& w) {
    around(image, w.at, w.size + 1, [&](int, int, QRgb& px, QPointF d) {
        // A star: full light at the centre, four straight arms that fade out at size + 0.5, and
        // weaker, shorter arms on the diagonals.
        const double ax = std::abs(d.x()), ay = std::abs(d.y());
        double light = 0;
        if (ax < 0.6 && ay < 0.6) light = 1.0;
        else if (ax < 0.6 || ay < 0.6) light = std::max(0.0, 1 - std::max(ax, ay) / (w.size + 0.5)) * 0.9;
        else if (std::abs(ax - ay) < 0.6) light = std::max(0.0, 1 - ax / (w.size * 0.6 + 0.3)) * 0.6;
        if (light > 0) px = addLight(px, 255 * light, 235 * light, 150 * light * light);
    });
}

// The engines falter as the ship is worn down: their flame, below the hull, dims and
// flickers.
void sputter(QImage& image, const QRectF& hull, double thrust, std::uint64_t seed) {
    if (thrust >= 1) return;
    for (int y = 0; y < image.height(); ++y) {
        // Using the hull's own centre for x makes this a test of the row alone: rows that cross
        // the hull's rectangle are left as they are, and the others are dimmed over their full
        // width.
        if (hull.contains(QPointF(hull.center().x(), y + 0.5))) continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = scaled(line[x], thrust * (0.7 + 0.6 * grain(x, y, seed)));
    }
}

// Scraps cut off from the airframe by a breakage have drifted away: anything no longer
// joined to the main body goes.
void dropLooseScraps(QImage& image) {
    const int w = image.width(), h = image.height();
    // The group of each pixel, -1 for space and for metal not yet reached. Pixels that touch only
    // at a corner belong together.
    std::vector<int> group(static_cast<std::size_t>(w * h), -1);
    std::vector<int> sizes;
    for (int start = 0; start < w * h; ++start) {
        if (group[static_cast<std::size_t>(start)] >= 0 || !isShip(image.pixel(start % w, start / w))) continue;
        const int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        std::vector<int> todo = {start};
        group[static_cast<std::size_t>(start)] = id;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            ++sizes.back();
            const int x = at % w, y = at / w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const auto n = static_cast<std::size_t>(ny * w + nx);
                    if (group[n] < 0 && isShip(image.pixel(nx, ny))) {
                        // Marked when queued, not when taken out, so no pixel is queued or counted
                        // twice.
                        group[n] = id;
                        todo.push_back(ny * w + nx);
                    }
                }
        }
    }
    if (sizes.empty()) return;
    const int biggest = *std::max_element(sizes.begin(), sizes.end());
    for (int at = 0; at < w * h; ++at) {
        const int id = group[static_cast<std::size_t>(at)];
        // Only groups smaller than a twelfth of the biggest are blacked out. With a main body of
        // 600 pixels, a scrap of 49 goes and one of 50 stays.
        if (id >= 0 && sizes[static_cast<std::size_t>(id)] * 12 < biggest) image.setPixel(at % w, at / w, qRgb(0, 0, 0));
    }
}

void soot(QImage& image, double amount, std::uint64_t seed) {
    if (amount <= 0) return;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isShip(line[x])) line[x] = blend(line[x], kSoot, amount * (0.3 + 0.9 * smoothNoise(x / 3.5, y / 3.5, seed)));
    }
}

std::vector<Wound> planWounds(const QImage& ship, const DamagePlan& plan) {
    std::vector<QPointF> hull;
    // Lists the centres of the metal pixels inside the plan's hull, so that a random pick lands on
    // metal. onHull indexes this list, so the hull must cover at least one such pixel.
    for (int y = 0; y < ship.height(); ++y)
        for (int x = 0; x < ship.width(); ++x)
            if (isShip(ship.pixel(x, y)) && plan.hull.contains(QPointF(x + 0.5, y + 0.5))) hull.emplace_back(x + 0.5, y + 0.5);

    // Wound sizes follow the ship's size, so both ships wear their damage alike.
    const double scale = std::sqrt(static_cast<double>(hull.size())) / 32.0;
    // One generator serves the whole plan, so adding or moving a single draw changes the wounds
    // planned after it.
    FixedRandom r(plan.seed);
    std::vector<Wound> wounds;
    std::vector<QPointF> openings;  // where sparks and fire come from
    auto onHull = [&] { return hull[static_cast<std::size_t>(r.between(0, static_cast<int>(hull.size()) - 1))]; };
    auto nearOpening = [&] {
        // Before the first hole or breakage, sparks may start anywhere on the hull.
        if (openings.empty()) return onHull();
        const QPointF o = openings[static_cast<std::size_t>(r.between(0, static_cast<int>(openings.size()) - 1))];
        return o + QPointF(r.signedUnit(), r.signedUnit()) * 2.5 * scale;
    };

    // Within a stage, holes and breakages come before flames and sparks, which can then start from
    // them. Openings are kept from stage to stage, so old holes can spark again.
    for (int stage = 1; stage <= kDamageStages; ++stage) {
        const StageWounds& s = kStages[static_cast<std::size_t>(stage - 1)];
        for (int i = 0; i < s.scorches; ++i) wounds.push_back({Kind::Scorch, stage, onHull(), r.range(2.6, 4.4) * scale, r.next()});
        for (int i = 0; i < s.cracks; ++i) wounds.push_back({Kind::Crack, stage, onHull(), r.range(4.0, 7.0) * scale, r.next()});
        for (int i = 0; i < s.holes; ++i) {
            const QPointF at = onHull();
            wounds.push_back({Kind::Hole, stage, at, r.range(1.1, 1.8) * scale, r.next()});
            openings.push_back(at);
        }
        for (const Breakage& b : plan.breakages) {
            if (b.stage != stage) continue;
            // Place and radius come from the plan unscaled; only the ragged rim is left to chance.
            wounds.push_back({Kind::Break, stage, b.at, b.radius, r.next()});
            openings.push_back(b.at);
        }
        for (int i = 0; i < s.flames; ++i) wounds.push_back({Kind::Flame, stage, nearOpening(), r.range(1.0, 1.5) * scale, r.next()});
        for (int i = 0; i < s.sparks; ++i) wounds.push_back({Kind::Spark, stage, nearOpening(), r.range(1.2, 2.2) * scale, r.next()});
    }
    return wounds;
}

}  // namespace

std::vector<QImage> damageStages(const QImage& ship, const DamagePlan& plan) {
    const QImage base = ship.convertToFormat(QImage::Format_RGB32);
    const std::vector<Wound> wounds = planWounds(base, plan);
    // Every stage lays its wounds in the same order, burns under holes and sparks on top,
    // so a wound looks the same at each stage from the one it first appears on.
    constexpr std::array kOrder = {Kind::Scorch, Kind::Crack, Kind::Hole, Kind::Break, Kind::Flame, Kind::Spark};

    std::vector<QImage> stages;
    for (int stage = 1; stage <= kDamageStages; ++stage) {
        QImage image = base.copy();
        const StageWounds& s = kStages[static_cast<std::size_t>(stage - 1)];
        // The stage is added to the seed so that the flicker differs between pictures, whereas the
        // soot below keeps one seed and thickens in the same patches. Dimming comes before the
        // wounds, so it does not touch their fire and sparks.
        sputter(image, plan.hull, s.thrust, plan.seed + static_cast<std::uint64_t>(stage));
        soot(image, s.soot, plan.seed);
        for (Kind kind : kOrder) {
            if (kind == Kind::Flame) dropLooseScraps(image);  // once every cut is made
            for (const Wound& w : wounds) {
                // Stage 2, for example, draws the wounds of stages 1 and 2: five scorches, one
                // crack, one hole and one spark, besides the plan's breakages.
                if (w.kind != kind || w.stage > stage) continue;
                switch (kind) {
                case Kind::Scorch: scorch(image, w); break;
                case Kind::Crack: crack(image, w); break;
                case Kind::Hole: tear(image, w, 0.3, 0.8, 1.6); break;
                case Kind::Break: tear(image, w, 0.45, 0.9, 1.8); break;
                case Kind::Flame: flame(image, w); break;
                case Kind::Spark: spark(image, w); break;
                }
            }
        }
        stages.push_back(image);
    }
    return stages;
}

}  // namespace korvane::assets
