#pragma once
// Where a measuring tool can watch the battle's pacing and painting from inside the program.
// Nothing watches in the game itself; a bench build links in probes that install a watcher
// as the application starts, and only when asked to by the environment.
class QObject;

namespace korvane {

struct BattleModel;

class BattleWatcher {
public:
    virtual ~BattleWatcher() = default;
    virtual void tickerStarted(QObject* battleScreen) = 0;
    virtual void tickRan() = 0;
    virtual void tickerStopped() = 0;
    virtual void painted(const BattleModel& model) = 0;
};

// The one watcher, or none. Set once at start-up, before any battle.
inline BattleWatcher* gBattleWatcher = nullptr;

}  // namespace korvane
