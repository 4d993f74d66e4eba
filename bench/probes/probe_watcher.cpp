// Hooks the tick log and the frame probe into the battle as its watcher, as the application
// starts; with neither asked for by the environment nothing is hooked in at all.
#include "battle/battle_model.h"
#include "bench/probes/frame_probe.h"
#include "bench/probes/tick_log.h"
#include "screens/battle_watcher.h"

#include <QCoreApplication>

#include <cstdlib>

namespace korvane::bench {

namespace {

class ProbeWatcher : public BattleWatcher {
public:
    void tickerStarted(QObject* battleScreen) override {
        TickerStarted();
        ProbeTickerStarted(battleScreen);
    }
    void tickRan() override {
        TickRan();
        ProbeTickRan();
    }
    void tickerStopped() override { TickerStopped(); }
    void painted(const BattleModel& model) override { ProbePainted(model.ship[0].left); }
};

bool asked(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void InstallProbeWatcher() {
    if (!asked("KORVANE_TICK_LOG") && !asked("KORVANE_FRAME_LOG")) return;
    static ProbeWatcher watcher;
    gBattleWatcher = &watcher;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbeWatcher)

}  // namespace korvane::bench
