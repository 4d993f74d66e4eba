#pragma once
#include "battle/battle_model.h"

#include <string_view>

namespace korvane {

// What the rules tell as it happens, in the order it happens: the sound plays the effect an
// event carries, the pads' rumble shakes for the hits and the destructions.
enum class BattleEventKind {
    ShipPresented,  // the selection screen presents a ship: its engine
    Fired,          // a missile leaves its ship
    Overloaded,     // an overload starts
    BurnedOut,      // an overload burned the shield capacity out
    // A shot touched without a jolt of its own: a beam's sound at the start of its sound period,
    // before the damage; a hit that took nothing, or one on a hull already at 0 or less.
    Struck,
    Hit,        // a ship lost shield or hull, and its hull stays above 0
    Destroyed,  // this hit took the ship's hull from above 0 to 0 or less
    Exploding,  // a destruction's frames begin
};

struct BattleEvent {
    BattleEventKind kind;
    Side side;               // whose ship: the one hit, firing, overloading, presented
    std::string_view sound;  // the effect that goes with it, by bare file name; empty for none
};

// Where the rules send their events: the program's sound and rumble, or the tests' record.
class BattleEvents {
public:
    virtual void report(const BattleEvent& event) = 0;

protected:
    ~BattleEvents() = default;
};

}  // namespace korvane
