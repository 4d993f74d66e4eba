#pragma once
#include "battle/battle_events.h"
#include "battle/host.h"
#include "battle/screen_flow.h"

namespace korvane::bench {

// A host and screens that ask nothing of any platform: no events, no sound, no waiting, no
// windows. What is left to measure is the rules themselves.
class QuietHost : public Host, public BattleEvents, public ScreenFlow {
public:
    void deliverEvents() override {}
    void report(const BattleEvent&) override {}
    void pause(std::chrono::microseconds) override {}
    double timeOfDay() override { return 40000.0; }
    void setBattleTimer(BattleTimer, bool) override {}
    void closeSplashAndSelection() override {}
    void closeBattleScreen() override {}
    void showSelectionScreen() override {}
    void runGameLoop() override {}  // the benchmark runs the ticks itself
};

}  // namespace korvane::bench
