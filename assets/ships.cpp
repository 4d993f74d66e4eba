/*
 * Draws each ship of a fixed table once, nose up, derives its hit, damage and explosion pictures
 * from that drawing, then turns the finished set over for the other player.
 */
#include "assets/ships.h"

#include "assets/damage.h"
#include "assets/explosion.h"
#include "assets/shield.h"
#include "assets/ship_fighter.h"
#include "assets/ship_shuttle.h"
#include "common/upside_down.h"

#include <array>
#include <cstdint>

namespace korvane::assets {

namespace {

struct ShipDesign {
    const char* digit;
    int explosionFrames;
    QImage (*draw)();
    DamagePlan (*damage)();
    std::uint64_t blastSeed;
};

// The fighter goes up in a quick, busy blast; the heavy shuttle in fewer, bigger steps.
const std::array<ShipDesign, 2> kShips = {{
    {"2", 10, drawFighter, fighterDamage, 0x6b8f0d17u},
    {"1", 5, drawShuttle, shuttleDamage, 0x3c1e77a5u},
}};

ShipPictures turned(const ShipPictures& a) {
    // Filled by position, so the order must follow the struct's fields; swapping the two QImage
    // fields there would still compile.
    ShipPictures b{a.digit, 'b', upsideDown(a.ship), upsideDown(a.shieldHit), {}, {}};
    for (const QImage& image : a.damage) b.damage.push_back(upsideDown(image));
    for (const QImage& image : a.explosion) b.explosion.push_back(upsideDown(image));
    return b;
}

}  // namespace

std::vector<ShipPictures> drawShips() {
    std::vector<ShipPictures> all;
    for (const ShipDesign& design : kShips) {
        ShipPictures a{design.digit, 'a', design.draw(), {}, {}, {}};
        // The ship must be drawn first, as this and the next two steps work from it.
        a.shieldHit = shieldHit(a.ship);
        a.damage = damageStages(a.ship, design.damage());
        a.explosion = explosionFrames(a.ship, design.explosionFrames, design.blastSeed);
        all.push_back(a);
        // Comes last because it copies finished pictures: the fighter lands at 0 and 1, the
        // shuttle at 2 and 3.
        all.push_back(turned(a));
    }
    return all;
}

}  // namespace korvane::assets
