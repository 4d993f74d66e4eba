#include "battle/paced_ticker.h"

namespace korvane {

PacedTicker::PacedTicker(std::function<bool()> tick, std::function<void()> frame, QObject* parent)
    : QObject(parent), tick_(std::move(tick)), frame_(std::move(frame)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PacedTicker::onTimer);
}

void PacedTicker::start(int ticksPerSecond) {
    periodNs_ = 1'000'000'000LL / ticksPerSecond;
    clock_.start();
    nextDeadlineNs_ = 0;  // the first tick is due at once
    ticksRun_ = 0;
    running_ = true;
    arm();
}

void PacedTicker::stop() {
    running_ = false;
    timer_.stop();
}

void PacedTicker::onTimer() {
    if (!running_) return;
    int ran = 0;
    while (running_ && clock_.nsecsElapsed() >= nextDeadlineNs_ && ran < kMaxCatchUp) {
        ++ran;
        ++ticksRun_;
        nextDeadlineNs_ += periodNs_;
        if (!tick_()) {
            running_ = false;
            break;
        }
    }
    if (!running_) return;
    const qint64 now = clock_.nsecsElapsed();
    if (now >= nextDeadlineNs_) nextDeadlineNs_ = now + periodNs_;  // too far behind: let it go
    frame_();
    arm();
}

void PacedTicker::arm() {
    if (!running_) return;
    const qint64 waitNs = std::max<qint64>(0, nextDeadlineNs_ - clock_.nsecsElapsed());
    // Rounded up, so the timer never fires before the deadline it was armed for.
    timer_.start(static_cast<int>((waitNs + 999'999) / 1'000'000));
}

}  // namespace korvane
