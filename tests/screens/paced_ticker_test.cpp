#include "screens/paced_ticker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>
#include <string>

namespace korvane::testing {
namespace {

constexpr qint64 kPeriod = 1'000'000'000LL / 60;

// A ticker on a clock that moves only when the test moves it. The wake-ups stay real, so
// each turn of the test's event loop lets the ticker run whatever the fake time makes due.
// The log reads d for a delivery, t for a tick and f for a frame.
struct FakeTimeTicker {
    qint64 now = 0;
    std::string log;
    int frames = 0;
    std::function<void()> duringTick = [] {};
    PacedTicker ticker{[this] {
                           log += 't';
                           duringTick();
                           return true;
                       },
                       [this] {
                           log += 'f';
                           ++frames;
                       }};

    FakeTimeTicker() { ticker.setClock([this] { return now; }); }
    // Runs the event loop until `count` more frames have been drawn; returns what ran.
    std::string runFrames(int count) {
        log.clear();
        const int until = frames + count;
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= until; }, 10000));
        return log;
    }
};

TEST(PacedTicker, EveryCatchingUpTickBeginsWithItsOwnDeliveryAndAStallIsCappedAtThreeTicks) {
    FakeTimeTicker t;
    t.ticker.setDelivery([&] { t.log += 'd'; });
    t.ticker.start(60);
    // The first tick is due at once; it sees what the event loop delivered before it.
    EXPECT_EQ(t.runFrames(1), "tf");

    t.now += 10 * kPeriod;  // a stall of ten periods
    EXPECT_EQ(t.runFrames(1), "tdtdtf");
    EXPECT_EQ(t.ticker.ticksRun(), 4);

    // The rest of the stall is let go: until the next period is up, no tick is due...
    EXPECT_EQ(t.runFrames(2), "ff");
    // ...and then one.
    t.now += kPeriod;
    EXPECT_EQ(t.runFrames(1), "tf");
    EXPECT_EQ(t.ticker.ticksRun(), 5);
}

// Counts the key presses that reach it.
class KeyCounter : public QObject {
public:
    int presses = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++presses;
        return QObject::event(e);
    }
};

TEST(PacedTicker, AKeyPressedDuringACatchUpTickIsSeenByTheNextTick) {
    FakeTimeTicker t;
    KeyCounter keys;
    std::string seen;  // presses seen by each tick, as it begins
    t.duringTick = [&] {
        seen += std::to_string(keys.presses);
        if (seen.size() == 1)
            QCoreApplication::postEvent(&keys, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier));
    };
    t.ticker.start(60);
    t.now += 5 * kPeriod;  // three ticks due at the first wake-up
    t.runFrames(1);
    EXPECT_EQ(seen, "011");
}

TEST(PacedTicker, AKeyPressedBeforeAWakeUpIsSeenByItsFirstTickAndADueWakeUpNeverRunsInsideABatch) {
    FakeTimeTicker t;
    KeyCounter keys;
    std::string seen;
    int batchesOnTheStack = 0, deepest = 0;
    t.duringTick = [&] {
        seen += std::to_string(keys.presses);
        deepest = std::max(deepest, ++batchesOnTheStack);
        // Events delivered from inside a tick, as the destruction sequence delivers them,
        // while the wake-up that started the batch is still due.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        --batchesOnTheStack;
    };
    t.ticker.start(60);
    t.runFrames(1);
    QCoreApplication::postEvent(&keys, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier));
    t.now += kPeriod;
    EXPECT_EQ(t.runFrames(1), "tf");  // no frame of a wake-up inside the tick's deliveries
    EXPECT_EQ(seen, "01");
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(t.ticker.ticksRun(), 2);
}

}  // namespace
}  // namespace korvane::testing
