/*
 * Checks the sequence that destroys a ship: explosion frames with pauses, the ship hidden, the
 * loss marked, then the change from battle to selection screen. Some tests call the sequence
 * directly on a waiting Arena and watch it through the host's hooks; others let StartRound run and
 * set a hull to zero or below at a chosen tick. destructionRunning is set throughout the sequence
 * and must be clear afterwards, however it ends.
 */
#include "fleet/selection.h"
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvane::testing {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// What the screen showed at each delivery of events inside a destruction sequence.
struct Seen {
    std::string picture;
    bool shipShown;
    // Pauses already taken at this moment, which ties each picture to its place between the waits.
    std::size_t pausesBefore;
    bool destructionRunning;
    // Lets whole sequences be compared in one EXPECT_EQ.
    friend bool operator==(const Seen&, const Seen&) = default;
};

TEST(Explode, ShowsEveryExplosionFramePausingAfterEachAndAfterTheShipIsGone) {
    // Entry 0 explodes in 10 frames (ExFrames 9), entry 1 in 5 (ExFrames 4).
    const struct {
        Side loser;
        int entry;
        int frames;
        const char* firstFrame;
    } cases[] = {{Side::One, 0, 10, "Ex2a1.bmp"}, {Side::Two, 0, 10, "Ex2b1.bmp"}, {Side::Two, 1, 5, "Ex1b1.bmp"}};
    // The highest frame number counts from 0, so 9 means ten frames and 4 means five.
    for (const auto& c : cases) {
        Arena a(c.loser == Side::One ? c.entry : 0, c.loser == Side::Two ? c.entry : 0);
        std::vector<Seen> seen;
        a.host.onDeliver = [&] {
            const Sprite& ship = a.ship(c.loser);
            seen.push_back({ship.picture.name, ship.shown, a.host.pauses.size(), a.world.destructionRunning});
        };
        Explode(a.world, c.loser);

        std::vector<Seen> expected;
        // Frame i is seen after i pauses, so events are delivered once the picture is set and
        // before its own wait. With five frames the counts run 0 to 4, then 5 with the ship hidden
        // and 6 after the long pause.
        for (int i = 0; i < c.frames; ++i)
            expected.push_back({a.screen().explosion[index(c.loser)][static_cast<std::size_t>(i)].name, true,
                                static_cast<std::size_t>(i), true});
        const std::string last = expected.back().picture;
        expected.push_back({last, false, static_cast<std::size_t>(c.frames), true});      // the ship is gone
        expected.push_back({last, false, static_cast<std::size_t>(c.frames) + 1, true});  // the loss is marked
        EXPECT_EQ(seen, expected) << name(c.loser);
        EXPECT_EQ(seen.front().picture, c.firstFrame);

        // One 110 ms wait per frame, then a full second with the ship gone.
        std::vector<microseconds> pauses(static_cast<std::size_t>(c.frames), milliseconds(110));
        pauses.push_back(milliseconds(1000));
        EXPECT_EQ(a.host.pauses, pauses);
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"Hit.wav"}));
        EXPECT_FALSE(a.world.destructionRunning);
    }
}

TEST(Explode, MarksTheLosersShipLostAndHandsOverToTheSelectionScreen) {
    for (Side loser : kBothSides) {
        Arena a(1, 1);
        // References, so the hook below reads the marks as they stand when the selection screen
        // appears.
        const auto& lost = loser == Side::One ? a.game().Lost1 : a.game().Lost2;
        const auto& kept = loser == Side::One ? a.game().Lost2 : a.game().Lost1;
        bool lostWhenShown = false, runningWhenShown = false;
        a.host.onShowSelection = [&] {
            // The loss has to be marked before the selection screen is shown, since that screen
            // works out the available ships from these marks. Both players fly entry 1, hence slot
            // 1.
            lostWhenShown = lost[1] == 1;
            runningWhenShown = a.world.destructionRunning;
        };
        Explode(a.world, loser);
        EXPECT_EQ(lost, (std::array<double, 26>{0, 1})) << name(loser);
        EXPECT_EQ(kept, (std::array<double, 26>{}));
        EXPECT_TRUE(lostWhenShown);
        EXPECT_TRUE(runningWhenShown);
        // The order matters: the timers go off only after the selection screen has been shown.
        EXPECT_EQ(a.host.screenEvents, (std::vector<std::string>{"close battle screen", "show selection screen",
                                                                 "Timer1 off", "Timer2 off"}));
        EXPECT_FALSE(a.host.timer1On || a.host.timer2On);
    }
}

TEST(Explode, ClearsTheDestructionFlagAlsoWhenTheProgramEndsInsideIt) {
    Arena a;
    int deliveries = 0;
    a.host.onDeliver = [&] {
        // The third delivery falls among the ten explosion frames, so the exception leaves from
        // the middle of the sequence and the flag must be cleared on the way out.
        if (++deliveries == 3) throw std::runtime_error("quit");
    };
    EXPECT_THROW(Explode2(a.world), std::runtime_error);
    EXPECT_FALSE(a.world.destructionRunning);
}

TEST(Explode, AHullOfExactlyZeroDestroysTheShipInTheTickItFalls) {
    Round r(0, 0);
    r.host.at(5, [&] { r.p1().Hull = 0; });
    StartRound(r.world);
    // The round stops in tick 5 itself; no further tick runs with a destroyed ship.
    EXPECT_EQ(r.host.ticks, 5);
    EXPECT_EQ(r.world.game.Lost1[0], 1);
    EXPECT_EQ(r.world.game.Lost2[0], 0);
    EXPECT_EQ(r.host.sounds, (std::vector<std::string>{"Hit.wav"}));
    EXPECT_TRUE(r.screen().closed);
}

TEST(Explode, BothShipsDestroyedInOneTickExplodeInTurnTheSecondOnTheClosedScreen) {
    Round r(0, 1);
    r.host.at(3, [&] {
        r.p1().Hull = -10;
        r.p2().Hull = 0;
    });
    std::vector<std::pair<double, double>> lostAtEachShow;
    // Records both loss marks at each showing: {1, 0} after player 1's sequence and {1, 1} after
    // player 2's, which proves the two run one after the other.
    r.host.onShowSelection = [&] { lostAtEachShow.emplace_back(r.world.game.Lost1[0], r.world.game.Lost2[1]); };
    StartRound(r.world);
    const Sprite& p2 = r.screen().P2();
    EXPECT_EQ(r.host.ticks, 3);
    EXPECT_EQ(r.host.sounds, (std::vector<std::string>{"Hit.wav", "Hit.wav"}));
    EXPECT_EQ(lostAtEachShow, (std::vector<std::pair<double, double>>{{1, 0}, {1, 1}}));
    // Only player 1's explosion is seen: player 2's ship kept its picture and was never hidden.
    EXPECT_EQ(r.screen().P1().picture.name, "Ex2a10.bmp");
    EXPECT_EQ(p2.picture.name, "Ship1b.bmp");
    EXPECT_TRUE(p2.shown);
    // Both sequences pause in full.
    EXPECT_EQ(r.host.paused, 10 * milliseconds(110) + 5 * milliseconds(110) + 2 * milliseconds(1000));
    // The closing steps are repeated in full by the second sequence, so each of them must tolerate
    // being run twice.
    EXPECT_EQ(r.host.screenEvents,
              (std::vector<std::string>{"close splash and selection", "Timer1 on", "Timer2 on", "close battle screen",
                                        "show selection screen", "Timer1 off", "Timer2 off", "close battle screen",
                                        "show selection screen", "Timer1 off", "Timer2 off"}));
}
TEST(Explode, BothShipsLostInOneTickAreTheShipsInPlayAndTheSelectionShowsBothLosses) {
    // Player 2 flies entry 1 while entry 0 is still available: the activation that the first
    // explosion brings about chooses entry 0 for player 2 before the second explosion marks its loss.
    Round r(0, 1);
    SelectionModel selection;
    CreateSelection(r.world, selection, fakePicture);
    // Runs at both showings, so the first activation changes player 2's ShipIdx while its own
    // destruction is still to come.
    r.host.onShowSelection = [&] { ActivateSelection(r.world, selection, fakePicture); };
    r.host.at(2, [&] {
        r.p1().Hull = 0;
        r.p2().Hull = -5;
    });
    StartRound(r.world);
    EXPECT_EQ(r.world.game.Lost1, (std::array<double, 26>{1}));
    std::array<double, 26> lost2{};
    // The loss belongs to entry 1, which was flown, and not to entry 0, which the activation in
    // between had chosen. Marking by the choice of that moment would cost player 2 the wrong ship.
    lost2[1] = 1;
    EXPECT_EQ(r.world.game.Lost2, lost2);
    // Shown again when the second sequence ends, the selection screen takes in both losses.
    EXPECT_EQ(r.p1().ShipIdx, 1);
    // Entry 0 is still free for player 2, while player 1 has lost it and moves on to entry 1.
    EXPECT_EQ(r.p2().ShipIdx, 0);
    EXPECT_EQ(selection.panel[0].choice.name, "Ship1a.bmp");
    EXPECT_EQ(selection.panel[1].choice.name, "Ship2b.bmp");
    EXPECT_TRUE(selection.playEnabled);
}

}  // namespace
}  // namespace korvane::testing
