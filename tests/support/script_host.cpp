/*
 * Plays the platform's part for the battle rules, with a tick counter in place of real time.
 * runGameLoop advances the counter and the clock, delivers that tick's script actions, fires the
 * due timers and then runs the rules' own Tick. Round fills a world's catalogue and launches both
 * ships, so that a test can start from there.
 */
#include "tests/support/script_host.h"

#include "fleet/catalogue.h"
#include "fleet/launch.h"

#include <atomic>
#include <stdexcept>

namespace korvane::testing {

// The world keeps pointers to this object in three roles, so the host must stay at its address
// while the rules use that world.
ScriptHost::ScriptHost(World& world) : world_(world) {
    world_.host = this;
    world_.events = this;
    world_.screens = this;
}

// Actions for the same tick run in the order they were added. Delivery looks up the current tick
// alone, so an action given for a tick already past stays unrun.
void ScriptHost::at(int tick, std::function<void()> action) { script_.emplace(tick, std::move(action)); }

void ScriptHost::press(int code, int tick) {
    at(tick, [this, code] { world_.game.Keys.at(static_cast<std::size_t>(code)) = 1; });
}
void ScriptHost::release(int code, int tick) {
    at(tick, [this, code] { world_.game.Keys.at(static_cast<std::size_t>(code)) = 0; });
}
// holdKey(5, 10, 12) has key 5 down for ticks 10 and 11, and up again from the delivery that opens
// tick 12.
void ScriptHost::holdKey(int code, int fromTick, int untilTick) {
    press(code, fromTick);
    release(code, untilTick);
}

void ScriptHost::deliverEvents() {
    ++deliveries;
    // Script actions run once, at the first delivery of their tick.
    const auto due = script_.equal_range(ticks);
    // The due actions leave the script before any of them runs, since an action may itself call
    // at() or cause another delivery. One added for the current tick waits for the next delivery
    // within that tick.
    std::vector<std::function<void()>> actions;
    for (auto it = due.first; it != due.second; ++it) actions.push_back(std::move(it->second));
    script_.erase(due.first, due.second);
    for (auto& action : actions) action();
    if (onDeliver) onDeliver();
}

// Switching a timer on restarts its count: on at tick 10 with a period of 30, it fires at ticks 40
// and 70.
void ScriptHost::setBattleTimer(BattleTimer timer, bool on) {
    (timer == BattleTimer::Timer1 ? timer1On : timer2On) = on;
    (timer == BattleTimer::Timer1 ? timer1Start_ : timer2Start_) = ticks;
    screenEvents.push_back(std::string(timer == BattleTimer::Timer1 ? "Timer1" : "Timer2") + (on ? " on" : " off"));
}

void ScriptHost::closeBattleScreen() {
    world_.model().closed = true;
    screenEvents.push_back("close battle screen");
}

void ScriptHost::showSelectionScreen() {
    screenEvents.push_back("show selection screen");
    if (onShowSelection) onShowSelection();
}

void ScriptHost::runGameLoop() {
    if (!runTicks) return;
    for (;;) {
        // The count is not reset between rounds, so on one host the script's ticks and maxTicks
        // run on through a relaunch.
        ++ticks;
        clock += 1.0 / 60;
        deliverEvents();
        // Due timer ticks are events too: they run in the delivery that opens the tick.
        if (timer1On && timer1Period > 0 && (ticks - timer1Start_) % timer1Period == 0) OnTimer1(world_);
        if (timer2On && timer2Period > 0 && (ticks - timer2Start_) % timer2Period == 0) OnTimer2(world_);
        if (Tick(world_)) return;
        // Tested after Tick, so a round that ends exactly on tick maxTicks is not marked as timed
        // out.
        if (ticks >= maxTicks) {
            timedOut = true;
            return;
        }
    }
}

PictureId fakePicture(std::string_view name) {
    // A slot of its own each time, as each reading of a file gives a picture of its own.
    static std::atomic<int> nextSlot = 0;
    return PictureId{nextSlot++, std::string(name), 60, 70};
}

Round::Round(int entry1, int entry2, float W, float H) : W_(W), H_(H) {
    fillCatalogue(world.catalogue, world.game);
    relaunch(entry1, entry2);
}

void Round::relaunch(int entry1, int entry2) {
    // LaunchRound is not handed the entries, so they are put in the player states first.
    world.P1state().ShipIdx = entry1;
    world.P2state().ShipIdx = entry2;
    LaunchRound(world, fakePicture(shipPictureName(world.catalogue, entry1, Side::One)),
                fakePicture(shipPictureName(world.catalogue, entry2, Side::Two)), fakePicture);
    world.model().W = W_;
    world.model().H = H_;
}

}  // namespace korvane::testing
