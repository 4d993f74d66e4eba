#pragma once
#include "pads/held_keys.h"
#include "pads/jolt_tally.h"
#include "screens/battle_input_port.h"

namespace korvane {

class Gamepads;
struct World;

// What the battle screen's players hold, keyboard and pads together, as the Keys the rules
// read; and the pads' rumble, from the hits and destructions the rules report in each tick.
class BattleInput final : public BattleInputPort {
public:
    BattleInput(World& world, Gamepads& pads);

    void keyDown(int code) override { held_.keyDown(code); }
    void keyUp(int code) override { held_.keyUp(code); }
    // No key and no button counts as held any more, until pressed again.
    void releaseAll() override { held_.releaseAll(); }

    // At the start of each tick: what the pads hold now. A pad drives nothing while the
    // battle screen is not the active window, and player 2's pad nothing against the computer.
    void beforeTick(bool screenActive) override;
    // At each delivery of events inside a tick (a destruction's), and after the tick: the
    // pads of the players whose ships were hit or destroyed since the tick began shake.
    void duringTick();
    void afterTick() override;
    // One of the rules' events, as it happens.
    void take(const BattleEvent& event) { tally_.take(event); }

private:
    void shakePads();

    World& world_;
    Gamepads& pads_;
    HeldKeys held_;
    JoltTally tally_;
    bool inTick_ = false;
};

}  // namespace korvane
