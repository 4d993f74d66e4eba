#pragma once
#include "battle/battle_model.h"
#include "battle/state.h"

#include <string>

namespace korvane {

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
