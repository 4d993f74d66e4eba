#pragma once
#include "bench/xclient/x_display.h"

#include <random>

namespace korvane::xclient {

// Times key presses of player 1's thrust keys from outside the program: a key goes down
// through XTest, and the clock stops at the damage report of the first frame whose pixels
// show player 1's ship somewhere else. The ship is found as the lowest ship-sized rectangle
// redrawn while nothing moves (it starts at the bottom right), and first taken a little way
// off the wall. Each press pushes it back towards where it then came to rest, and the other
// thrust key, held for as many frames as the press pushed it, brings it to rest again.
class KeyLatency {
public:
    enum class Outcome { Shown, Missed, Unsettled };
    struct Result {
        Outcome outcome;
        double ms = 0;
    };

    KeyLatency(XDisplay& x, Window window);
    Result press();

private:
    std::optional<Damage> nextOnShip(std::int64_t timeoutNs);
    void drain(std::int64_t forNs);
    bool bringToRest();
    void push(const char* key, int frames);
    double centreX(const std::vector<std::uint32_t>& pixels) const;

    XDisplay& x_;
    Window window_;
    Rect ship_;    // where player 1's ship is watched: its rectangle, widened both ways
    double startCentre_ = 0;  // where in that strip the ship stood at first
    std::mt19937 random_{20261220};
};

}  // namespace korvane::xclient
