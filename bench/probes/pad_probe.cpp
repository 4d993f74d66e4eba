// Bench builds only (-DKORVANE_TICK_LOG=ON). Gives the program pads that exist only in SDL,
// and times a pad's press the way the frame probe times a key's:
//
//   $KORVANE_VIRTUAL_PADS=N  N virtual game controllers are plugged in as the pads start
//   $KORVANE_PAD_PROBES=N    N times during a battle, player 2's pad (the second) presses
//                            d-pad right; with $KORVANE_PAD_LOG naming a file, a line
//                            "pad LATENCY MOVED" is written for each: LATENCY nanoseconds
//                            from the press to the end of the first frame painted after the
//                            tick that read it; MOVED is 1 when that frame had player 2's ship
//                            somewhere else than before the press. D-pad left for one tick
//                            then stops the ship again.
//
// It hooks itself in as the pads' watcher (pads/pad_watcher.h), and only when asked to.
#include "battle/battle_model.h"
#include "bench/probes/clock.h"
#include "bench/probes/virtual_controller.h"
#include "pads/pad_watcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace korvane::bench {

namespace {

constexpr int kFirstPressAfterMs = 1500;  // the battle has settled by then
// Gaps between presses, none a whole number of ticks apart, so the presses fall at every
// point between two ticks.
constexpr int kGapMs = 200;
constexpr int kGapSpreadMs = 97;

int envNumber(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 0;
}

class PadProbe {
public:
    static PadProbe& instance() {
        static PadProbe probe;
        return probe;
    }

    void attach(int count) {
        for (int i = 0; i < count; ++i)
            if (SDL_Joystick* pad = PlugInVirtualController("Korvane bench pad")) pads_.push_back(pad);
    }

    void tickRan(float left) {
        if (!started_) start();
        lastLeft_ = left;
        switch (step_) {
        case Step::Pressed:
            // This tick polled the press. Its frame is painted and flushed before the event
            // loop turns again: the queued call runs right after it.
            step_ = Step::Ticked;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { frameDone(); }, Qt::QueuedConnection);
            break;
        case Step::Braking:
            button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
            step_ = Step::Idle;
            QTimer::singleShot(kGapMs + (done_ * 37) % kGapSpreadMs, Qt::PreciseTimer, QCoreApplication::instance(),
                               [this] { press(); });
            break;
        default:
            break;
        }
    }

private:
    enum class Step { Idle, Pressed, Ticked, Braking };

    PadProbe() {
        probesLeft_ = envNumber("KORVANE_PAD_PROBES");
        if (const char* path = std::getenv("KORVANE_PAD_LOG"); path && *path) out_ = std::fopen(path, "w");
    }

    void start() {
        started_ = true;
        if (pads_.size() >= 2 && probesLeft_ > 0 && out_)
            QTimer::singleShot(kFirstPressAfterMs, Qt::PreciseTimer, QCoreApplication::instance(), [this] { press(); });
    }

    void button(int b, bool down) { SDL_JoystickSetVirtualButton(pads_[1], b, down ? 1 : 0); }

    void press() {
        if (probesLeft_ <= 0 || step_ != Step::Idle) return;
        --probesLeft_;
        leftAtPress_ = lastLeft_;
        pressedAt_ = WallNs();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        step_ = Step::Pressed;
    }

    void frameDone() {
        const std::int64_t now = WallNs();
        std::fprintf(out_, "pad %lld %d\n", static_cast<long long>(now - pressedAt_), lastLeft_ != leftAtPress_ ? 1 : 0);
        std::fflush(out_);
        ++done_;
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        step_ = Step::Braking;
    }

    std::vector<SDL_Joystick*> pads_;  // kept open for the program's life
    std::FILE* out_ = nullptr;
    int probesLeft_ = 0;
    int done_ = 0;
    bool started_ = false;
    Step step_ = Step::Idle;
    std::int64_t pressedAt_ = 0;
    float lastLeft_ = 0, leftAtPress_ = 0;
};

class PadProbeWatcher : public PadWatcher {
public:
    void padsStarted() override { PadProbe::instance().attach(envNumber("KORVANE_VIRTUAL_PADS")); }
    void tickRan(const BattleModel& model) override { PadProbe::instance().tickRan(model.ship[1].left); }
};

void InstallPadProbeWatcher() {
    if (envNumber("KORVANE_VIRTUAL_PADS") <= 0 && envNumber("KORVANE_PAD_PROBES") <= 0) return;
    static PadProbeWatcher watcher;
    gPadWatcher = &watcher;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPadProbeWatcher)

}  // namespace korvane::bench
