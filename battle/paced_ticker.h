#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace korvane {

// Runs a game's ticks at a fixed rate against deadlines (start + n / rate), so the
// pace never drifts. A single-shot wake-up is armed for the next deadline after each
// batch: nothing spins, and no tick starts inside another. After a stall it runs at most
// a few ticks to catch up and then lets the rest go.
//
// The event loop's timers wake in whole milliseconds, rounded up once when armed and
// again when the loop waits, which shakes 16.7 ms ticks by up to two. Where the system
// has timer descriptors (Linux) the wake-up is one, armed at the deadline itself and
// watched by the event loop like any other file; elsewhere it is a precise timer.
class PacedTicker : public QObject {
    Q_OBJECT
public:
    // `tick` returns false when the game is over; `frame` then draws what the ticks did.
    PacedTicker(std::function<bool()> tick, std::function<void()> frame, QObject* parent = nullptr);
    ~PacedTicker() override;

    void start(int ticksPerSecond = 60);
    void stop();
    bool running() const { return running_; }
    long long ticksRun() const { return ticksRun_; }

    static constexpr int kMaxCatchUp = 3;

private:
    void onTimer();
    void arm();
    bool armDeadline(qint64 waitNs);  // false where there is no timer descriptor
    void disarmDeadline();

    std::function<bool()> tick_;
    std::function<void()> frame_;
    QTimer timer_;
    int deadlineFd_ = -1;
    QElapsedTimer clock_;
    qint64 periodNs_ = 0;
    qint64 nextDeadlineNs_ = 0;
    long long ticksRun_ = 0;
    bool running_ = false;
};

}  // namespace korvane
