/*
 * Watches the application's events through one filter and writes timing lines to a log file.
 * Requests to paint a top-level window are delivered from inside the filter, so the clock can be
 * read once the frame has been flushed. For key latency it posts key presses to the battle widget
 * and follows each through delivery, tick, paint and flush, with a single step variable that
 * events, hook calls and timers move on. The hooks at the end feed in ticks and paints, and do
 * nothing when no log was opened.
 */
#include "bench/probes/frame_probe.h"

#include "bench/probes/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace korvane::bench {

namespace {

constexpr int kFirstKeyAfterMs = 1500;  // the battle has settled by then
// Gaps between key probes, none a whole number of ticks apart, so the presses fall at
// every point between two ticks.
constexpr int kKeyGapMs = 200;
// Added gaps run from 0 to 96 ms, so presses come 200 to 296 ms after the previous brake tick.
constexpr int kKeyGapSpreadMs = 97;

class FrameProbe : public QObject {
public:
    FrameProbe(std::FILE* out, int keyProbes) : out_(out), keyProbesLeft_(keyProbes) {}

    bool eventFilter(QObject* object, QEvent* event) override;
    void tickerStarted(QWidget* battle);
    void tickRan();
    void painted(float left);

private:
    // One probe runs through these from left to right. Each step is entered only from the one
    // before it, so a tick that runs while the press is still queued, or a paint before the tick
    // that read it, does not count. A starting ticker also resets to Idle.
    enum class Step { Idle, Posted, Delivered, Ticked, Painted, Braking, BrakeDelivered };

    // The window system's requests to paint: delivered here, and timed to their end, when
    // the frame has been flushed.
    bool deliverTimed(QObject* object, QEvent* event, QWidget* window);
    void frameFlushed(QWidget* window);
    void keyDelivered(QObject* object, const QKeyEvent& key);
    void postKey(QEvent::Type type, Qt::Key key, const char* text);
    void pressLeft();
    static QWidget* topLevelOf(QObject* object);

    std::FILE* out_;
    QSet<QString> shown_;
    // Set while a paint request is being delivered, so a nested request passes through untimed and
    // belongs to the outer one.
    bool timing_ = false;
    bool paintedWhileTiming_ = false;

    QPointer<QWidget> battle_;
    int keyProbesLeft_;
    int keyProbesDone_ = 0;
    Step step_ = Step::Idle;
    std::int64_t postedAt_ = 0;
    float lastLeft_ = 0, leftAtPress_ = 0, leftShown_ = 0;
};

FrameProbe* gProbe = nullptr;

// Both a widget and its native window can receive a paint request; either leads to the same
// top-level widget. Child widgets give null and are left to normal delivery.
QWidget* FrameProbe::topLevelOf(QObject* object) {
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        return widget->isWindow() ? widget : nullptr;
    }
    if (object->isWindowType())
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == object) return widget;
    return nullptr;
}

bool FrameProbe::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        if (QWidget* window = topLevelOf(object); window && !timing_) return deliverTimed(object, event, window);
        break;
    case QEvent::Paint:
        if (timing_) paintedWhileTiming_ = true;
        break;
    case QEvent::MouseButtonRelease:
        if (object->isWidgetType() && !object->objectName().isEmpty())
            std::fprintf(out_, "click %s %lld\n", qPrintable(object->objectName()), static_cast<long long>(WallNs()));
        break;
    case QEvent::KeyPress:
        keyDelivered(object, static_cast<const QKeyEvent&>(*event));
        break;
    default:
        break;
    }
    return false;
}

bool FrameProbe::deliverTimed(QObject* object, QEvent* event, QWidget* window) {
    timing_ = true;
    paintedWhileTiming_ = false;
    // Straight to the receiver, past the other filters, as the event loop would hand it on;
    // the paint and the flush happen inside.
    const bool handled = object->event(event);
    timing_ = false;
    // A request that painted nothing is no frame, so it must not end a probe.
    if (paintedWhileTiming_) frameFlushed(window);
    // True tells Qt the event is consumed; otherwise it would be delivered a second time.
    return handled;
}

void FrameProbe::frameFlushed(QWidget* window) {
    const std::int64_t now = WallNs();
    const QString name = window->objectName();
    if (!shown_.contains(name)) {
        shown_.insert(name);
        std::fprintf(out_, "shown %s %lld\n", qPrintable(name), static_cast<long long>(now));
        std::fflush(out_);
    }
    // Only a battle frame painted after the tick that read the key ends the probe; flushes of
    // other windows are ignored.
    if (window != battle_ || step_ != Step::Painted) return;
    std::fprintf(out_, "key %lld %d\n", static_cast<long long>(now - postedAt_), leftShown_ != leftAtPress_ ? 1 : 0);
    std::fflush(out_);
    ++keyProbesDone_;
    step_ = Step::Braking;
    postKey(QEvent::KeyRelease, Qt::Key_Z, "z");
    postKey(QEvent::KeyPress, Qt::Key_X, "x");
}

void FrameProbe::keyDelivered(QObject* object, const QKeyEvent& key) {
    if (object != battle_) return;
    if (step_ == Step::Posted && key.key() == Qt::Key_Z) step_ = Step::Delivered;
    if (step_ == Step::Braking && key.key() == Qt::Key_X) step_ = Step::BrakeDelivered;
}

void FrameProbe::postKey(QEvent::Type type, Qt::Key key, const char* text) {
    // Posted, not sent, so the press waits in the event queue as part of the latency. The queue
    // takes ownership of the event, which must therefore come from the heap.
    if (battle_) QCoreApplication::postEvent(battle_, new QKeyEvent(type, key, Qt::NoModifier, QString::fromLatin1(text)));
}

void FrameProbe::pressLeft() {
    if (!battle_ || keyProbesLeft_ <= 0 || step_ != Step::Idle) return;
    // Spent at the press, so a probe cut short by a new battle is not repeated.
    --keyProbesLeft_;
    leftAtPress_ = lastLeft_;
    step_ = Step::Posted;
    postedAt_ = WallNs();
    postKey(QEvent::KeyPress, Qt::Key_Z, "z");
}

// Drops whatever probe the last battle left unfinished; a timer still pending from it is harmless,
// as a press is refused unless the step is Idle.
void FrameProbe::tickerStarted(QWidget* battle) {
    battle_ = battle;
    step_ = Step::Idle;
    if (keyProbesLeft_ > 0) QTimer::singleShot(kFirstKeyAfterMs, Qt::PreciseTimer, this, [this] { pressLeft(); });
}

void FrameProbe::tickRan() {
    if (step_ == Step::Delivered) step_ = Step::Ticked;
    if (step_ == Step::BrakeDelivered) {
        // This tick reads the right key once: the ship is at rest again after it.
        postKey(QEvent::KeyRelease, Qt::Key_X, "x");
        step_ = Step::Idle;
        // After probe 1 the gap is 200 + 37 = 237 ms, after probe 3 it is 200 + 111 % 97 = 214 ms.
        const int gap = kKeyGapMs + (keyProbesDone_ * 37) % kKeyGapSpreadMs;
        QTimer::singleShot(gap, Qt::PreciseTimer, this, [this] { pressLeft(); });
    }
}

void FrameProbe::painted(float left) {
    // Kept on every paint, so a press can note where the ship last appeared.
    lastLeft_ = left;
    if (step_ == Step::Ticked) {
        leftShown_ = left;
        step_ = Step::Painted;
    }
}

void InstallFrameProbe() {
    const char* path = std::getenv("KORVANE_FRAME_LOG");
    if (!path || !*path) return;
    std::FILE* out = std::fopen(path, "w");
    if (!out) return;
    const char* probes = std::getenv("KORVANE_KEY_PROBES");
    // Without a count, or with text that is no number, no keys are posted but frames and clicks
    // are still logged.
    gProbe = new FrameProbe(out, probes ? std::atoi(probes) : 0);
    QCoreApplication::instance()->installEventFilter(gProbe);
}

}  // namespace

// Installed as the application starts, so the first frame of the first window is seen.
Q_COREAPP_STARTUP_FUNCTION(InstallFrameProbe)

void ProbeTickerStarted(QObject* battleScreen) {
    if (gProbe && battleScreen && battleScreen->isWidgetType()) gProbe->tickerStarted(static_cast<QWidget*>(battleScreen));
}
void ProbeTickRan() {
    if (gProbe) gProbe->tickRan();
}
void ProbePainted(float player1Left) {
    if (gProbe) gProbe->painted(player1Left);
}

}  // namespace korvane::bench
