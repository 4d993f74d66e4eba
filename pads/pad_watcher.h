#pragma once
// Where a measuring tool can give the game pads of its own and watch what each battle tick
// made of them. Nothing watches in the game itself; a bench build links in a probe that
// installs a watcher as the application starts, and only when asked to by the environment.
namespace korvane {

struct BattleModel;

class PadWatcher {
public:
    virtual ~PadWatcher() = default;
    // On the pads' own thread, once SDL's controller layer is up.
    virtual void padsStarted() = 0;
    // After each battle tick, with the battle as the tick left it.
    virtual void tickRan(const BattleModel& model) = 0;
};

// The one watcher, or none. Set once as the application starts, before the pads start.
inline PadWatcher* gPadWatcher = nullptr;

}  // namespace korvane
