#pragma once
#include <QObject>
#include <QTimer>

#include <functional>

namespace korvane {

// Runs a game's ticks at a fixed rate against deadlines (start + n / rate), so the
// pace never drifts. A single-shot wake-up is armed for the next deadline after each
// batch: nothing spins, and no tick starts inside another. After a stall it runs at most
// a few ticks to catch up and then lets the rest go. Every tick sees the input that came
// before it: the first of a batch what the event loop delivered before the wake-up, each
// catching-up one what its own delivery brings, so a key pressed while one tick ran is
// seen by the next.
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

    // Nanoseconds on a steady clock from any fixed point; the deadlines are kept against it.
    using Clock = std::function<qint64()>;
    void setClock(Clock nowNs);
    // The step that opens every catching-up tick: by default the event loop delivers every
    // pending event (keys, due timers). Anything else such a tick must see fresh belongs here too.
    void setDelivery(std::function<void()> deliver);

    void start(int ticksPerSecond = 60);
    void stop();
    bool running() const { return running_; }
    long long ticksRun() const { return ticksRun_; }

    static constexpr int kMaxCatchUp = 3;

private:
    void onTimer();
    qint64 elapsedNs() const { return clock_() - startNs_; }
    void arm();
    bool armDeadline(qint64 waitNs);  // false where there is no timer descriptor
    void disarmDeadline();

    std::function<bool()> tick_;
    std::function<void()> frame_;
    std::function<void()> deliver_;
    Clock clock_;
    QTimer timer_;
    int deadlineFd_ = -1;
    qint64 startNs_ = 0;
    qint64 periodNs_ = 0;
    qint64 nextDeadlineNs_ = 0;
    long long ticksRun_ = 0;
    bool running_ = false;
    bool inBatch_ = false;  // onTimer is on the stack
};

}  // namespace korvane
