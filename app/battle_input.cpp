#include "app/battle_input.h"

#include "battle/world.h"
#include "pads/gamepads.h"
#include "pads/pad_watcher.h"

namespace korvane {

namespace {
bool seatPlays(const World& w, int seat) { return seat == 0 || w.game.VsComputer == 0; }
}  // namespace

BattleInput::BattleInput(World& world, Gamepads& pads) : world_(world), pads_(pads), held_(world.game.Keys) {}

void BattleInput::beforeTick(bool screenActive) {
    pads_.poll();
    for (int seat = 0; seat < 2; ++seat)
        held_.setPad(seat, screenActive && seatPlays(world_, seat) ? pads_.held(seat) : PadActions{});
    tally_.clear();
    inTick_ = true;
}

void BattleInput::afterTick() {
    if (inTick_) shakePads();
    inTick_ = false;
    if (gPadWatcher) gPadWatcher->tickRan(world_.model());
}

void BattleInput::duringTick() {
    // Between ticks nothing is told: a round's end and the next one's set-up are no jolts.
    if (!inTick_) return;
    // SDL ends a rumble only when it next looks at the pads: the destruction's deliveries of
    // events, where no tick runs for a while, must keep it looking.
    pads_.poll();
    shakePads();
}

void BattleInput::shakePads() {
    const std::array<Jolt, 2> jolts = tally_.look();
    for (int seat = 0; seat < 2; ++seat)
        if (seatPlays(world_, seat)) pads_.rumble(seat, jolts[static_cast<std::size_t>(seat)]);
}

}  // namespace korvane
