/*
 * Keeps the built-in ship designs in one table, copies them into the catalogue, and derives battle
 * values and picture file names from catalogue entries. EquipShip and the name functions read the
 * catalogue, not the table, so fillCatalogue has to run before them. Frame names are also built
 * through the game's shared StripBuf.
 */
#include "fleet/catalogue.h"

#include "common/game_sounds.h"

namespace korvane {

namespace {

// kShips fills this by position, and the ten doubles stand side by side: swapping two of them
// still compiles but gives ships the wrong values.
struct ShipDesign {
    const char* name;
    double weight, thrusters, laserPower, shieldGens, regens, heatSinks, missiles, laserType, exFrames, damFrames;
    const char* pic;
    const char* sound;
};

constexpr std::array<ShipDesign, 2> kShips = {{
    {"Light attack Craft", 75, 6, 5, 15, 7, 5, 4, laser::UltraPulse, 9, 5, "2", sounds::kFighterEngine},
    {"The Shuttle", 200, 15, 4, 25, 5, 3, 8, laser::StandardPulse, 4, 5, "1", sounds::kShuttleEngine},
}};

// The position in this table is the laser type code.
constexpr std::array<const char*, 5> kLaserTexts = {
    "No Laser Fitted", "Ultra Palse Laser", "Beam Laser", "Std. Palse Laser", "Dual U.P. Laser",
};

}  // namespace

void fillCatalogue(Catalogue& c, GameState& game) {
    // The highest valid index, not the count: two designs give 1, and loops over ships run up to
    // and including it.
    game.MaxShip = static_cast<double>(kShips.size() - 1);
    for (std::size_t i = 0; i < kShips.size(); ++i) {
        const ShipDesign& s = kShips[i];
        c.ShipName[i] = s.name;
        c.ShipWeight[i] = s.weight;
        c.ShipThrusters[i] = s.thrusters;
        c.ShipLaserPower[i] = s.laserPower;
        c.ShipShieldGens[i] = s.shieldGens;
        c.ShipRegens[i] = s.regens;
        c.ShipHeatSinks[i] = s.heatSinks;
        c.ShipMissiles[i] = s.missiles;
        c.ShipLaserType[i] = s.laserType;
        c.ShipExFrames[i] = s.exFrames;
        c.ShipDamFrames[i] = s.damFrames;
        c.ShipPic[i] = s.pic;
        c.ShipSound[i] = s.sound;
    }
}

const char* laserTypeText(double code) {
    for (std::size_t i = 0; i < kLaserTexts.size(); ++i)
        if (code == static_cast<double>(i)) return kLaserTexts[i];
    return nullptr;
}

void EquipShip(PlayerState& p, const Catalogue& c, int entry) {
    const auto e = static_cast<std::size_t>(entry);
    // Hull comes first because Thrust divides by it. A weight of 200 gives Hull 2000, and 15
    // thrusters then give 15 / 2 = 7.5.
    p.Hull = 10 * c.ShipWeight.at(e);
    p.Thrust = c.ShipThrusters.at(e) / (p.Hull / 1000);
    p.Power = c.ShipLaserPower.at(e);
    p.ShieldMax = c.ShipShieldGens.at(e);
    p.Regen = c.ShipRegens.at(e);
    p.HeatSinks = c.ShipHeatSinks.at(e);
    p.Missiles = c.ShipMissiles.at(e);
    p.LaserType = c.ShipLaserType.at(e);
    p.DamFrames = c.ShipDamFrames.at(e);
    p.ExFrames = c.ShipExFrames.at(e);
}

char sideLetter(Side side) { return side == Side::One ? 'a' : 'b'; }

std::string shipPictureName(const Catalogue& c, int entry, Side side) {
    return "Ship" + c.ShipPic.at(static_cast<std::size_t>(entry)) + sideLetter(side) + ".bmp";
}

std::string shieldHitPictureName(const Catalogue& c, int entry, Side side) {
    return "Sh" + c.ShipPic.at(static_cast<std::size_t>(entry)) + sideLetter(side) + ".Bmp";
}

std::string joinedFrameName(const char* prefix, const Catalogue& c, int entry, Side side, int frame) {
    // Frames count from 0 in the code but from 1 in the file names: prefix "Ex", picture "2", side
    // a and frame 0 give "Ex2a 1.bmp", which becomes "Ex2a1.bmp" once stripped.
    const int number = frame + 1;
    const std::string printed = (number < 0 ? "-" : " ") + std::to_string(number < 0 ? -number : number);
    return prefix + c.ShipPic.at(static_cast<std::size_t>(entry)) + sideLetter(side) + printed + ".bmp";
}

std::string explosionFrameName(GameState& game, const Catalogue& c, int entry, Side side, int frame) {
    StripSpaces(game, joinedFrameName("Ex", c, entry, side, frame));
    return game.StripBuf;
}

std::string damageFrameName(GameState& game, const Catalogue& c, int entry, Side side, int frame) {
    StripSpaces(game, joinedFrameName("Ship", c, entry, side, frame));
    return game.StripBuf;
}

// The buffer is emptied before the text is read, so the text must not be StripBuf itself.
void StripSpaces(GameState& game, const std::string& text) {
    game.StripBuf.clear();
    for (char ch : text)
        if (ch != ' ') game.StripBuf += ch;
}

}  // namespace korvane
