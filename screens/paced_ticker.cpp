#include "screens/paced_ticker.h"

#include "screens/battle_watcher.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <chrono>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#endif

namespace korvane {

namespace {
qint64 steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

PacedTicker::PacedTicker(std::function<bool()> tick, std::function<void()> frame, QObject* parent)
    : QObject(parent),
      tick_(std::move(tick)),
      frame_(std::move(frame)),
      deliver_([] { QCoreApplication::processEvents(QEventLoop::AllEvents); }),
      clock_(steadyNowNs) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &PacedTicker::onTimer);
#ifdef Q_OS_LINUX
    deadlineFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (deadlineFd_ >= 0) {
        auto* notifier = new QSocketNotifier(deadlineFd_, QSocketNotifier::Read, this);
        // Nothing is read from it: the re-arming after each batch of ticks, or the disarming,
        // clears what the descriptor has to say.
        connect(notifier, &QSocketNotifier::activated, this, &PacedTicker::onTimer);
    }
#endif
}

PacedTicker::~PacedTicker() {
#ifdef Q_OS_LINUX
    // As children they would otherwise outlive this body and still watch a closed descriptor.
    qDeleteAll(findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly));  // before its file goes
    if (deadlineFd_ >= 0) ::close(deadlineFd_);
#endif
}

void PacedTicker::setClock(Clock nowNs) { clock_ = std::move(nowNs); }
void PacedTicker::setDelivery(std::function<void()> deliver) { deliver_ = std::move(deliver); }

void PacedTicker::start(int ticksPerSecond) {
    // The rate must be above zero. At 60 the period is 16,666,666 ns.
    periodNs_ = 1'000'000'000LL / ticksPerSecond;
    startNs_ = clock_();
    nextDeadlineNs_ = 0;  // the first tick is due at once
    ticksRun_ = 0;
    running_ = true;
    if (gBattleWatcher) gBattleWatcher->tickerStarted(parent());
    arm();
}

void PacedTicker::stop() {
    running_ = false;
    timer_.stop();
    disarmDeadline();
    if (gBattleWatcher) gBattleWatcher->tickerStopped();
}

void PacedTicker::onTimer() {
    // The wake-up stays due until the batch re-arms it: an event delivery inside the batch
    // (a catch-up tick's, a destruction's) finds it again and leaves it for the batch.
    if (!running_ || inBatch_) {
        disarmDeadline();
        return;
    }
    const QPointer<PacedTicker> alive(this);
    inBatch_ = true;
    int ran = 0;
    while (running_ && elapsedNs() >= nextDeadlineNs_ && ran < kMaxCatchUp) {
        // The first tick's events are the ones the event loop has just delivered, before this
        // wake-up; a catch-up tick delivers those that came while the tick before it ran.
        if (ran > 0) {
            // A copy runs, should what it delivers close the screen that owns this ticker.
            const std::function<void()> deliver = deliver_;
            deliver();
            // What was delivered may have ended the round, or the program.
            if (!alive) return;
            if (!running_) break;
        }
        ++ran;
        ++ticksRun_;
        nextDeadlineNs_ += periodNs_;
        if (gBattleWatcher) gBattleWatcher->tickRan();
        if (!tick_()) {
            stop();
            break;
        }
    }
    if (!alive) return;
    inBatch_ = false;
    if (!running_) return;
    const qint64 now = elapsedNs();
    if (now >= nextDeadlineNs_) nextDeadlineNs_ = now + periodNs_;  // too far behind: let it go
    frame_();
    arm();
}

void PacedTicker::arm() {
    if (!running_) return;
    const qint64 waitNs = std::max<qint64>(0, nextDeadlineNs_ - elapsedNs());
    if (armDeadline(waitNs)) return;
    // Rounded up, so the timer never fires before the deadline it was armed for.
    timer_.start(static_cast<int>((waitNs + 999'999) / 1'000'000));
}

#ifdef Q_OS_LINUX
bool PacedTicker::armDeadline(qint64 waitNs) {
    if (deadlineFd_ < 0) return false;
    // Armed relative to now, which the kernel reads itself: an absolute time would be read
    // from clock_gettime, which a clock shifted by LD_PRELOAD (faketime, as reproducibility
    // checks run the build's tests) moves far from the kernel's: the wake-up came months late.
    // A relative time of zero would disarm it: one nanosecond is as good as due now.
    const qint64 in = std::max<qint64>(1, waitNs);
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(in / 1'000'000'000LL);
    when.it_value.tv_nsec = static_cast<long>(in % 1'000'000'000LL);
    if (timerfd_settime(deadlineFd_, 0, &when, nullptr) == 0) return true;
    // One that cannot be re-armed would stay due for ever: the precise timer takes over.
    qDeleteAll(findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly));
    ::close(deadlineFd_);
    deadlineFd_ = -1;
    return false;
}

void PacedTicker::disarmDeadline() {
    if (deadlineFd_ < 0) return;
    const itimerspec never{};
    timerfd_settime(deadlineFd_, 0, &never, nullptr);
}
#else
bool PacedTicker::armDeadline(qint64) { return false; }
void PacedTicker::disarmDeadline() {}
#endif

}  // namespace korvane
