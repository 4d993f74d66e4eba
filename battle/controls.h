#pragma once
#include "battle/world.h"

namespace korvane {

// The virtual-key codes the game reads from Keys.
namespace vk {
inline constexpr int End = 35, Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int C = 67, F = 70, G = 71, X = 88, Z = 90;
}  // namespace vk

// A key counts as held only while its entry is exactly 1, as the key handlers leave it.
inline bool KeyDown(const GameState& game, int code) { return game.Keys.at(static_cast<std::size_t>(code)) == 1; }
inline bool KeyUp(const GameState& game, int code) { return game.Keys.at(static_cast<std::size_t>(code)) == 0; }

// A hot laser weakens the engines: above a heat of 50 the acceleration falls with the heat.
// Only the acceleration: the top speed stays Thrust.
inline double EffectiveThrust(const PlayerState& p) { return p.Heat > 50 ? p.Thrust / (p.Heat / 50) : p.Thrust; }

}  // namespace korvane
