/*
 * Exercises LaunchRound on a world with a filled catalogue: each test sets both players' ShipIdx,
 * launches, and checks the picture names asked for and the state left in the world. The fake
 * picture source notes each name in loads before it answers, so the order of requests can be
 * checked without picture files.
 */
#include "common/picture_error.h"
#include "fleet/catalogue.h"
#include "fleet/launch.h"
#include "tests/support/script_host.h"

#include <gtest/gtest.h>

namespace korvane::testing {
namespace {

struct Launch : ::testing::Test {
    World world;
    ScriptHost host{world};
    std::vector<std::string> loads;
    PictureSource load = [this](std::string_view name) {
        loads.emplace_back(name);
        return fakePicture(name);
    };
    void SetUp() override { fillCatalogue(world.catalogue, world.game); }
    void launch(int entry1, int entry2) {
        world.P1state().ShipIdx = entry1;
        world.P2state().ShipIdx = entry2;
        LaunchRound(world, fakePicture("choice1"), fakePicture("choice2"), load);
    }
};

TEST_F(Launch, LoadsExactlyTheRoundsPicturesInOrder) {
    launch(0, 1);
    std::vector<std::string> expected = {"Sh2a.Bmp", "Sh1b.Bmp"};
    // Entry 0 has picture number 2 and ten explosion frames, entry 1 has number 1 and five; both
    // have six damage frames. The letter is the side's: a for player 1, b for player 2.
    for (int k = 1; k <= 10; ++k) expected.push_back("Ex2a" + std::to_string(k) + ".bmp");
    for (int k = 1; k <= 6; ++k) expected.push_back("Ship2a" + std::to_string(k) + ".bmp");
    for (int k = 1; k <= 5; ++k) expected.push_back("Ex1b" + std::to_string(k) + ".bmp");
    for (int k = 1; k <= 6; ++k) expected.push_back("Ship1b" + std::to_string(k) + ".bmp");
    EXPECT_EQ(loads, expected);

    BattleModel& m = world.model();
    EXPECT_EQ(m.current[0].name, "choice1");
    EXPECT_EQ(m.current[1].name, "choice2");
    EXPECT_EQ(m.shieldHit[0].name, "Sh2a.Bmp");
    EXPECT_EQ(m.explosion[0][9].name, "Ex2a10.bmp");
    EXPECT_TRUE(m.explosion[0][10].isNull()) << "slots above the last frame are left as they are";
    EXPECT_EQ(m.damage[1][5].name, "Ship1b6.bmp");
    EXPECT_EQ(world.game.StripBuf, "");
    EXPECT_EQ(world.game.Ready, 1);
    EXPECT_EQ(host.deliveries, 1);
    EXPECT_EQ(world.P1state().Hull, 750);
    EXPECT_EQ(world.P2state().Hull, 2000);
}

TEST_F(Launch, BothPlayersOnOneEntryLoadTheirOwnSide) {
    launch(1, 1);
    EXPECT_EQ(world.model().shieldHit[0].name, "Sh1a.Bmp");
    EXPECT_EQ(world.model().shieldHit[1].name, "Sh1b.Bmp");
    EXPECT_EQ(world.model().damage[0][0].name, "Ship1a1.bmp");
    EXPECT_EQ(world.model().damage[1][0].name, "Ship1b1.bmp");
}

TEST_F(Launch, AMissingFrameStopsTheLaunchWhereItIsNeeded) {
    // The name is noted before the throw, so the failing frame is the last one in loads, which
    // shows that nothing was asked for after it.
    PictureSource missingSeventh = [this](std::string_view name) -> PictureId {
        loads.emplace_back(name);
        if (name == "Ex2a7.bmp") throw PictureError(std::string(name), "the file is missing");
        return fakePicture(name);
    };
    world.P1state().ShipIdx = 0;
    world.P2state().ShipIdx = 0;
    try {
        LaunchRound(world, fakePicture("a"), fakePicture("b"), missingSeventh);
        FAIL() << "expected the launch to stop";
    } catch (const PictureError& e) {
        EXPECT_EQ(e.file(), "Ex2a7.bmp");
    }
    EXPECT_EQ(loads.back(), "Ex2a7.bmp");
    // A completed launch leaves Ready at 1, so 0 shows that this one was cut short.
    EXPECT_EQ(world.game.Ready, 0);
}

TEST_F(Launch, EveryLaunchBuildsANewBattleScreenOnceTheOldOneIsClosed) {
    launch(0, 0);
    auto first = world.screen;
    // Marked closed by hand before the second launch; comparing with first then tells a new screen
    // from the old one reset in place.
    first->closed = true;
    launch(0, 0);
    EXPECT_NE(world.screen, first);
    EXPECT_FALSE(world.screen->closed);
    EXPECT_EQ(world.game.Ready, 1);
}

}  // namespace
}  // namespace korvane::testing
