// The pads' plain records: readings to actions, seats, held keys and the jolt tally.
#include "battle/controls.h"
#include "pads/held_keys.h"
#include "pads/jolt_tally.h"
#include "pads/pad_seats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace korvane {
namespace {

// One row of the table: `set` changes a default reading, and an empty `actions` means that the
// reading must give no action at all.
struct ReadingCase {
    const char* name;
    std::function<void(PadReading&)> set;
    std::vector<PadAction> actions;  // in the battle, and on the screens between rounds
};

// Each case is checked against every action, not just the ones it lists, so an action too many
// fails as surely as one missing.
TEST(PadActions, EachButtonAndAxisGivesItsAction) {
    // The axis cases sit close on both sides of their thresholds: a third of the full 32767 is
    // about 10922, between 10000 and 11000, and half is about 16383, between 16000 and 16500.
    const ReadingCase cases[] = {
        {"d-pad left", [](PadReading& r) { r.dpadLeft = true; }, {PadAction::Left}},
        {"d-pad right", [](PadReading& r) { r.dpadRight = true; }, {PadAction::Right}},
        {"stick left past a third", [](PadReading& r) { r.leftX = -11000; }, {PadAction::Left}},
        {"stick right past a third", [](PadReading& r) { r.leftX = 11000; }, {PadAction::Right}},
        {"stick left inside the dead zone", [](PadReading& r) { r.leftX = -10000; }, {}},
        {"stick right inside the dead zone", [](PadReading& r) { r.leftX = 10000; }, {}},
        {"A", [](PadReading& r) { r.a = true; }, {PadAction::Fire}},
        {"trigger past half", [](PadReading& r) { r.rightTrigger = 16500; }, {PadAction::Fire}},
        {"trigger below half", [](PadReading& r) { r.rightTrigger = 16000; }, {}},
        {"B", [](PadReading& r) { r.b = true; }, {PadAction::Missile, PadAction::Cancel}},
        {"right shoulder", [](PadReading& r) { r.rightShoulder = true; }, {PadAction::Missile}},
        {"Y", [](PadReading& r) { r.y = true; }, {PadAction::Overload, PadAction::Computer}},
        {"Start", [](PadReading& r) { r.start = true; }, {PadAction::Start}},
        {"Back", [](PadReading& r) { r.back = true; }, {PadAction::Help}},
    };
    for (const ReadingCase& c : cases) {
        // Made anew for each case, or the buttons of earlier cases would still be down.
        PadReading reading;
        c.set(reading);
        const PadActions actions = ActionsOf(reading);
        for (std::size_t a = 0; a < kPadActionCount; ++a) {
            // The cast needs the enumerators to run from 0 without gaps up to kPadActionCount.
            const auto action = static_cast<PadAction>(a);
            const bool expected = std::find(c.actions.begin(), c.actions.end(), action) != c.actions.end();
            EXPECT_EQ(actions.has(action), expected) << c.name << ", action " << a;
        }
    }
}

PadActions just(PadAction a) {
    PadActions actions;
    actions.set(a);
    return actions;
}

// HeldKeys writes into the array it is given, so the results are read straight from `keys`. The
// steps build on one another: each starts from what the one before left held.
TEST(HeldKeys, KeyAndPadHoldAnEntryTogetherAndLettingGoOfOneLeavesTheOther) {
    HeldKeys::Keys keys{};
    HeldKeys held(keys);
    held.keyDown(vk::C);
    held.setPad(0, just(PadAction::Fire));
    held.keyUp(vk::C);
    EXPECT_EQ(keys[vk::C], 1) << "the pad still holds player 1's laser";
    held.keyDown(vk::C);
    // A report carries the pad's whole set of actions, so an empty one lets go of everything that
    // pad held.
    held.setPad(0, {});
    EXPECT_EQ(keys[vk::C], 1) << "the key still holds it";
    held.keyUp(vk::C);
    EXPECT_EQ(keys[vk::C], 0);

    // Player 2's pad holds player 2's keys, and its release leaves player 1's pad alone.
    held.setPad(0, just(PadAction::Left));
    held.setPad(1, just(PadAction::Left));
    EXPECT_EQ(keys[vk::Z], 1);
    EXPECT_EQ(keys[vk::Left], 1);
    // Replaces the report before it: Left is no longer in the set, so its entry falls to 0 while
    // End rises to 1.
    held.setPad(1, just(PadAction::Overload));
    EXPECT_EQ(keys[vk::Left], 0);
    EXPECT_EQ(keys[vk::End], 1);
    EXPECT_EQ(keys[vk::Z], 1);

    // With X down, the release has both kinds of holder to clear: a key, and the two pads on Z and
    // End.
    held.keyDown(vk::X);
    held.releaseAll();
    for (double k : keys) EXPECT_EQ(k, 0);
    // The same report as before the release, so it must count even though the pad itself has not
    // changed.
    held.setPad(1, just(PadAction::Overload));
    EXPECT_EQ(keys[vk::End], 1) << "a pad still held after a release counts again from its next report";
}

// The ids are out of numerical order on purpose: 7 comes before 3 and 9 before 4, so seating by
// the size of the id would fail.
TEST(PadSeats, SeatsGoByOrderOfConnectionAndAWaitingPadTakesTheSeatThatFrees) {
    PadSeats seats;
    seats.connect(7);
    seats.connect(3);
    seats.connect(9);  // both seats taken: waits
    seats.connect(4);
    EXPECT_EQ(seats.padAt(0), 7);
    EXPECT_EQ(seats.padAt(1), 3);
    EXPECT_EQ(seats.seatOf(9), std::nullopt);

    seats.disconnect(4);  // a waiting pad goes without a trace
    seats.disconnect(7);
    EXPECT_EQ(seats.padAt(0), 9) << "the first waiting pad takes the freed seat";
    // No pad waits any more, so seat 1 stays empty and pad 9 keeps seat 0.
    seats.disconnect(3);
    EXPECT_EQ(seats.padAt(1), std::nullopt);
    // Pad 7 had seat 0 at first; it now gets seat 1, as pad 9 sits in the other.
    seats.connect(7);  // plugged back, it takes the free seat
    EXPECT_EQ(seats.seatOf(7), 1);
}

TEST(JoltTally, AHitIsToldOnceADestructionOutweighsItAndOnlyHitsCount) {
    using Jolts = std::array<Jolt, 2>;
    using K = BattleEventKind;
    // One tally serves all the steps, each relying on the look before it to have emptied both
    // sides.
    JoltTally tally;

    tally.take({K::Hit, Side::Two, ""});
    EXPECT_EQ(tally.look(), (Jolts{Jolt::None, Jolt::Hit}));
    EXPECT_EQ(tally.look(), (Jolts{Jolt::None, Jolt::None})) << "told once";

    for (K noJolt : {K::ShipPresented, K::Fired, K::Overloaded, K::BurnedOut, K::Struck, K::Exploding})
        tally.take({noJolt, Side::One, "Hit.wav"});
    EXPECT_EQ(tally.look(), (Jolts{Jolt::None, Jolt::None})) << "no hit, whatever its sound";

    tally.take({K::Hit, Side::One, ""});
    // Destroyed comes before the hit on the same side, so a tally that kept just the latest event
    // would answer Hit here.
    tally.take({K::Destroyed, Side::Two, "Hit.Wav"});
    tally.take({K::Hit, Side::Two, ""});
    EXPECT_EQ(tally.look(), (Jolts{Jolt::Hit, Jolt::Destroyed})) << "the destruction outweighs a later hit";

    tally.take({K::Hit, Side::One, ""});
    tally.clear();  // a new tick
    EXPECT_EQ(tally.look(), (Jolts{Jolt::None, Jolt::None})) << "what came before the tick does not count";
}

}  // namespace
}  // namespace korvane
