#pragma once
#include "battle/routines.h"

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvane::testing {

// The tests' host and screens: a script of what happens at which tick, and a record of
// everything the rules asked of the platform and of the screens. Ticks count from 1; tick n's actions run in the
// delivery of events that opens tick n. The timers fire by tick count while they are on
// (every 30 and 60 ticks, as at 60 ticks a second), or never when their period is 0.
class ScriptHost : public Host, public BattleEvents, public ScreenFlow {
public:
    explicit ScriptHost(World& world);

    void at(int tick, std::function<void()> action);
    void holdKey(int code, int fromTick, int untilTick);  // down from one tick's delivery to another's
    void press(int code, int tick);
    void release(int code, int tick);

    int timer1Period = 30;
    int timer2Period = 60;
    bool runTicks = true;   // false: runGameLoop returns at once, after the set-up
    int maxTicks = 100000;  // a round that runs longer than this is a fault
    double clock = 40000.0; // time of day in seconds; advances 1/60 s a tick
    std::function<void()> onShowSelection;  // e.g. run the selection screen's activation
    std::function<void(std::string_view)> onSound;  // e.g. look at the state as a sound starts
    std::function<void()> onDeliver;  // at every delivery of events, after the script's actions

    // What the rules did.
    std::vector<std::string> sounds;  // the sounds of the events, in order
    struct Told {
        BattleEventKind kind;
        Side side;
        std::string sound;
        bool operator==(const Told&) const = default;
    };
    std::vector<Told> events;
    std::vector<std::string> screenEvents;
    std::chrono::microseconds paused{0};
    std::vector<std::chrono::microseconds> pauses;  // each pause, in order
    int ticks = 0;
    int deliveries = 0;
    bool timer1On = false, timer2On = false;
    bool timedOut = false;

    void deliverEvents() override;
    void report(const BattleEvent& event) override {
        events.push_back({event.kind, event.side, std::string(event.sound)});
        if (event.sound.empty()) return;
        sounds.emplace_back(event.sound);
        if (onSound) onSound(event.sound);
    }
    void pause(std::chrono::microseconds length) override {
        paused += length;
        pauses.push_back(length);
    }
    double timeOfDay() override { return clock; }
    void setBattleTimer(BattleTimer timer, bool on) override;
    void closeSplashAndSelection() override { screenEvents.push_back("close splash and selection"); }
    void closeBattleScreen() override;
    void showSelectionScreen() override;
    void runGameLoop() override;

private:
    World& world_;
    std::multimap<int, std::function<void()>> script_;
    int timer1Start_ = 0, timer2Start_ = 0;
};

// A world with the catalogue filled, player 1 and player 2 equipped with the given
// entries and given plain pictures, launched and ready for StartRound on a W x H screen.
struct Round {
    World world;
    ScriptHost host{world};
    explicit Round(int entry1 = 0, int entry2 = 0, float W = 1280, float H = 800);
    void relaunch(int entry1, int entry2);
    PlayerState& p1() { return world.P1state(); }
    PlayerState& p2() { return world.P2state(); }
    BattleModel& screen() { return world.model(); }

private:
    float W_, H_;
};

// Fake pictures of the real files' names, each of a fixed size: ships 60 x 70.
PictureId fakePicture(std::string_view name);

}  // namespace korvane::testing
