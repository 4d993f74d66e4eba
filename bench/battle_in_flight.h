#pragma once
#include "battle/world.h"
#include "bench/quiet_host.h"
#include "fleet/launch.h"

namespace korvane::bench {

// A round of two light attack craft on a W x H screen, both players holding fire and
// missile keys. The ships sit at their starting corners, out of each other's line, so
// nothing is hit and every tick looks alike: pulses and both missiles in flight.
// The missile pictures, nose up and nose down: the battle window's own, handed to the rules.
struct MissilePictures {
    PictureId up, down;
};

class BattleInFlight {
public:
    BattleInFlight(float W, float H, const PictureSource& pictures, const MissilePictures& missiles);

    // One tick as the program runs it, after keeping both lasers cool and both missile
    // racks stocked, so that the round never winds down.
    void tick();
    const BattleModel& model() const { return *world_.screen; }
    // What is on the screen now, so a benchmark can show that the round is in full swing.
    int pulsesShown() const;
    int missilesShown() const;

private:
    World world_;
    QuietHost host_;
};

}  // namespace korvane::bench
