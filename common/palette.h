/*
 * Turns colour numbers into RGB triples: the named numbers are positions in the table, so its
 * order must not change without them.
 */
#pragma once
#include <array>
#include <cstdint>

namespace korvane {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette; the game names colours by these numbers.
inline constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

namespace colour {
inline constexpr int Black = 0;
inline constexpr int Red = 4;
inline constexpr int LightBlue = 9;
inline constexpr int LightCyan = 11;
inline constexpr int LightRed = 12;
inline constexpr int Yellow = 14;
inline constexpr int White = 15;
}  // namespace colour

// The mask keeps the index between 0 and 15 before the table is read: 20 gives entry 4, red, and
// -1 gives entry 15, white.
inline Rgb paletteColour(int number) { return kPalette.at(static_cast<std::size_t>(number & 15)); }

}  // namespace korvane
