#pragma once
#include "battle/battle_model.h"
#include "battle/state.h"

#include <array>
#include <string>

namespace korvane {

// The ship catalogue, as parallel columns indexed by entry number. Only entries 0 to 10
// can hold a whole ship, since the missile column has room for eleven.
struct Catalogue {
    std::array<std::string, 26> ShipName;
    std::array<double, 26> ShipWeight{};
    std::array<double, 26> ShipThrusters{};
    std::array<double, 26> ShipLaserPower{};
    std::array<double, 26> ShipShieldGens{};
    std::array<double, 26> ShipRegens{};
    std::array<double, 26> ShipHeatSinks{};
    std::array<double, 11> ShipMissiles{};
    std::array<double, 26> ShipLaserType{};
    std::array<double, 26> ShipExFrames{};
    std::array<double, 26> ShipDamFrames{};
    std::array<std::string, 26> ShipPic;
    std::array<std::string, 26> ShipSound;
};

// Writes the game's two ships into the catalogue and sets MaxShip.
void fillCatalogue(Catalogue& catalogue, GameState& game);

// What the selection screen shows for a laser type code, or nullptr outside 0 to 4.
const char* laserTypeText(double code);

// Copies a catalogue entry into a player's battle values.
void EquipShip(PlayerState& player, const Catalogue& catalogue, int entry);

// The side letter of a player's picture files: "a" for player 1, "b" for player 2.
char sideLetter(Side side);

std::string shipPictureName(const Catalogue& catalogue, int entry, Side side);       // Ship2a.bmp
std::string shieldHitPictureName(const Catalogue& catalogue, int entry, Side side);  // Sh2a.Bmp

// Frame file names are joined with the frame number printed as a number is printed,
// a blank in place of its sign, and StripSpaces then removes every blank.
std::string joinedFrameName(const char* prefix, const Catalogue& catalogue, int entry, Side side, int frame);
std::string explosionFrameName(GameState& game, const Catalogue& catalogue, int entry, Side side, int frame);
std::string damageFrameName(GameState& game, const Catalogue& catalogue, int entry, Side side, int frame);

// Sets StripBuf to the text without its blanks (character 32 only).
void StripSpaces(GameState& game, const std::string& text);

}  // namespace korvane
