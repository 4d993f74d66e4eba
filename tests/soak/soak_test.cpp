// Two hundred rounds through the real screens, offscreen: every round is played on a battle
// screen built anew and ends by a destruction. After each round the windows and timers are
// those of the first, and the heap does not grow. In the sanitizer build, any leak, stray
// read or use after free along the way fails the run as well.
#include "tests/soak/live_objects.h"
#include "tests/support/gui_fixture.h"

#include <QPixmapCache>

namespace korvane::testing {
namespace {

constexpr int kRounds = 200;
constexpr std::ptrdiff_t kHeapGrowthAllowed = 2 * 1024 * 1024;

// What the program holds on the heap, less Qt's pixmap cache. Qt 6.11's labels (not 6.4's)
// paint their pictures through an icon, which keeps the painted pixmap in that cache under the
// key of the pixmap it was given; every selection screen gives its labels pixmaps of its own,
// so the cache fills with the pictures of screens long gone, sharing their decoded images,
// up to its limit (measured: 8.9 MB more at round 200 than at round 10, and 12.2 MB from
// round 300 to 600). It is emptied before each look, so that what is measured is what the
// game holds (0.3 MB more at round 200 with it emptied).
std::size_t heapHeldByTheGame() {
    QPixmapCache::clear();
    return heapBytesInUse();
}

// The program's own host, except that the explosion's pauses take no time.
class QuickPauses : public Host {
public:
    explicit QuickPauses(Host& inner) : inner_(inner) {}
    void deliverEvents() override { inner_.deliverEvents(); }
    void pause(std::chrono::microseconds) override {}
    double timeOfDay() override { return inner_.timeOfDay(); }

private:
    Host& inner_;
};

struct Census {
    int windows;
    std::size_t timers;
    std::size_t objects;
    std::map<std::string, int> classes;
};

// The classes whose count differs: "QTimer 3 -> 4".
std::string changes(const Census& before, const Census& after) {
    std::string text;
    std::map<std::string, int> all = before.classes;
    for (const auto& [name, count] : after.classes) all.emplace(name, 0);
    for (const auto& [name, unused] : all) {
        const auto b = before.classes.find(name), a = after.classes.find(name);
        const int was = b == before.classes.end() ? 0 : b->second, is = a == after.classes.end() ? 0 : a->second;
        if (was != is) text += " " + name + " " + std::to_string(was) + " -> " + std::to_string(is) + ";";
    }
    return text;
}

class Soak : public GuiTest {
protected:
    Census census() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return {static_cast<int>(QApplication::topLevelWidgets().size()), live_.runningTimers(), live_.objects(),
                live_.classes()};
    }

    // One round from the selection screen: Play!, a few ticks, a hull gone, the selection screen back.
    void playRound(int round) {
        World& world = program_->world();
        const BattleScreen& battle = play();
        // Played on a battle screen built anew: the last round's objects are gone.
        EXPECT_TRUE(lastScreen_.expired()) << "the battle screen of round " << round - 1 << " is still held";
        lastScreen_ = world.screen;
        ASSERT_TRUE(QTest::qWaitFor([&] { return battle.ticker().ticksRun() >= 3; }, 3000)) << "round " << round;
        // Player 1 and player 2 lose in turn, and every tenth round both ships go in one tick.
        const bool both = round % 10 == 0;
        world.player(round % 2 ? Side::One : Side::Two).Hull = 0;
        if (both) world.player(round % 2 ? Side::Two : Side::One).Hull = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return program_->battle() == nullptr && program_->selection(); }, 5000))
            << "round " << round;
        const double lost = world.game.Lost1[0] + world.game.Lost1[1] + world.game.Lost2[0] + world.game.Lost2[1];
        EXPECT_EQ(lost, both ? 2 : 1) << "round " << round;
        // The ships are given back, so the game never runs out of them.
        world.game.Lost1.fill(0);
        world.game.Lost2.fill(0);
        activate(program_->selection());
        ASSERT_FALSE(program_->ending());
    }

    LiveObjects live_;
    std::weak_ptr<BattleModel> lastScreen_;
};

TEST_F(Soak, TwoHundredRoundsLeaveNoWindowTimerOrMemoryBehind) {
    QuickPauses host(*program_->world().host);
    program_->world().host = &host;
    openSelection();

    Census first{};
    std::size_t heapAtTen = 0;
    for (int round = 1; round <= kRounds; ++round) {
        playRound(round);
        if (HasFatalFailure()) return;
        const Census now = census();
        if (round == 1) {
            first = now;
            ASSERT_GT(first.timers, 0u) << "the selection screen's refresh runs";
        }
        if (round == 10) heapAtTen = heapHeldByTheGame();
        EXPECT_EQ(now.windows, first.windows) << "top-level windows after round " << round;
        EXPECT_EQ(now.timers, first.timers) << "running timers after round " << round;
        EXPECT_EQ(now.objects, first.objects) << "live objects after round " << round << ":" << changes(first, now);
        if (now.windows != first.windows || now.timers != first.timers || now.objects != first.objects) return;
    }
    const std::ptrdiff_t growth =
        static_cast<std::ptrdiff_t>(heapHeldByTheGame()) - static_cast<std::ptrdiff_t>(heapAtTen);
    EXPECT_LT(growth, kHeapGrowthAllowed) << "the heap grew by " << growth << " bytes from round 10 to round 200";
}

}  // namespace
}  // namespace korvane::testing
