/*
 * Plays the rounds of one game by calling StartRound and acting on the script host's deliveries
 * while it runs. The constructor installs delivery(), which reports the tick just finished, opens
 * the next one and runs the status tick when due. play() resets the tick marks before StartRound
 * and reads the outcome after it.
 */
#include "tests/play/game_runner.h"

namespace korvane::testing {

namespace {
constexpr int kStatusTicks = 30;  // 500 ms at 60 ticks a second
}

GameRunner::GameRunner(double clock, int cutOffTicks)
    : round_(std::make_unique<Round>()), cutOffTicks_(cutOffTicks) {
    ScriptHost& h = host();
    h.clock = clock;
    h.timer1Period = 0;  // run here instead
    h.onDeliver = [this] { delivery(); };
}

void GameRunner::delivery() {
    ScriptHost& h = host();
    // A repeated delivery within one tick is passed over. afterTick goes before onTick, as it must
    // see the state before onTick can change any keys.
    if (h.ticks != lastTick_) {
        lastTick_ = h.ticks;
        if (afterTick) afterTick();
        if (onTick) onTick(h.ticks - roundStart_);
    }
    if (h.timer1On && h.ticks - lastStatusTick_ >= kStatusTicks) {
        lastStatusTick_ = h.ticks;
        OnTimer1(world());
        if (afterStatusTick) afterStatusTick();
    }
}

bool GameRunner::available(Side side, int entry) const {
    const GameState& g = round_->world.game;
    return (side == Side::One ? g.Lost1 : g.Lost2).at(static_cast<std::size_t>(entry)) == 0;
}

bool GameRunner::sideWithoutShips() const {
    for (Side side : kBothSides)
        if (!available(side, 0) && !available(side, 1)) return true;
    return false;
}

RoundOutcome GameRunner::play(const RoundSetup& setup) {
    World& w = world();
    ScriptHost& h = host();
    RoundOutcome outcome;
    outcome.lostBefore = {w.game.Lost1, w.game.Lost2};

    w.game.VsComputer = setup.computer ? 1 : 0;
    round_->relaunch(setup.entry1, setup.entry2);
    roundStart_ = h.ticks;
    lastStatusTick_ = h.ticks;  // the round's set-up switches the timer on now
    h.timedOut = false;
    // The limit is in host ticks, not ticks of the round: a start at 500 with a cut-off of 20000
    // gives 20500.
    h.maxTicks = h.ticks + cutOffTicks_;
    StartRound(w);
    // delivery() reports a tick when the next one opens, so the last tick has to be reported here.
    if (afterTick) afterTick();

    outcome.cutOff = h.timedOut;
    for (Side side : kBothSides) outcome.destroyed[static_cast<std::size_t>(index(side))] = w.player(side).Hull <= 0;
    return outcome;
}

}  // namespace korvane::testing
