#pragma once
#include "common/palette.h"
#include "common/picture_id.h"

#include <array>
#include <string>

namespace korvane {

// The two players. Player 1 sits at the bottom and fires up, player 2 at the top.
enum class Side { One = 0, Two = 1 };
inline constexpr std::array<Side, 2> kBothSides = {Side::One, Side::Two};
inline constexpr int index(Side side) { return static_cast<int>(side); }
inline constexpr Side opponent(Side side) { return side == Side::One ? Side::Two : Side::One; }

// A picture object: draws its picture unscaled and opaque at its top-left corner.
struct Sprite {
    float left = 0, top = 0;
    float width = 41, height = 57;  // the size of an empty picture object
    bool shown = true;
    PictureId picture;

    float right() const { return left + width; }
    float bottom() const { return top + height; }
    float centreX() const { return left + width / 2; }
    float centreY() const { return top + height / 2; }
    // Takes the picture's size and keeps the top-left corner.
    void setPicture(const PictureId& p) {
        picture = p;
        if (!p.isNull()) {
            width = p.width();
            height = p.height();
        }
    }
};

struct Line {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int colour = colour::LightRed;  // palette number; (255, 0, 0) in the design
    float width = 1;
    bool shown = false;
};

// A box whose full inside width stands for `scale` bar units; its bar starts at the
// left edge and is cut off at the right. The bar keeps its size in pixels when the
// scale changes, so a bar that was full stays full until it is given a new width.
struct BarBox {
    static constexpr float kWidth = 113, kHeight = 17;
    float left = 0, top = 0;  // within the panel
    float scale = 0;
    float barPixels = 0;
    int barColour = 0;

    // Returns false, leaving the bar as it was, when the box has no usable scale.
    bool setBarWidth(float units);
    float shownBarPixels() const;
};

struct StatusPanel {
    static constexpr float kWidth = 241, kHeight = 73;
    float left = 0, top = 0;
    BarBox hull, shield, heat;
    std::string missileCount = "0";
};

// Every object of the battle screen, as its design lays it out; the battle window
// paints this and nothing else. Coordinates are single precision, as a window's are.
struct BattleModel {
    BattleModel();

    float W = 0, H = 0;  // drawing area
    int backColour = colour::White;
    bool showsStarField = false;
    PictureId Back;  // the star field

    std::array<Sprite, 2> ship;            // P1, P2
    std::array<PictureId, 2> current;      // S1, S2: picture at the current damage stage
    std::array<PictureId, 2> shieldHit;    // ShHit1, ShHit2
    std::array<std::array<PictureId, 12>, 2> explosion;  // Ex1(0..11), Ex2(0..11)
    std::array<std::array<PictureId, 11>, 2> damage;     // Dam1(0..10), Dam2(0..10)
    std::array<std::array<Line, 5>, 2> lines;          // L1(0..4), L2(0..4): 0-3 pulses, 4 beam
    std::array<Sprite, 2> missile;         // Mis1, Mis2
    std::array<StatusPanel, 2> panel;      // Picture8 (player 1), Picture7 (player 2)

    bool closed = false;  // the window has been closed; nothing may draw on it any more

    Sprite& P1() { return ship[0]; }
    Sprite& P2() { return ship[1]; }
    Sprite& Mis1() { return missile[0]; }
    Sprite& Mis2() { return missile[1]; }
    StatusPanel& Picture8() { return panel[0]; }
    StatusPanel& Picture7() { return panel[1]; }

    Sprite& shipOf(Side s) { return ship[index(s)]; }
    Sprite& missileOf(Side s) { return missile[index(s)]; }
    std::array<Line, 5>& linesOf(Side s) { return lines[index(s)]; }
    StatusPanel& panelOf(Side s) { return panel[index(s)]; }
};

inline constexpr int kPulseLines = 4;  // lines 0 to 3 of each player
inline constexpr int kBeamLine = 4;

}  // namespace korvane
