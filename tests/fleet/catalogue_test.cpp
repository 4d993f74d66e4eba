/*
 * Checks the ship catalogue as fillCatalogue leaves it: the values EquipShip gives a player, the
 * picture file names built for an entry and a side, and the laser type texts. The Filled fixture
 * hands each test a newly filled catalogue together with the GameState that the frame names are
 * built with. StripSpaces is tested on a GameState alone, because it leaves its result in the
 * shared StripBuf.
 */
#include "fleet/catalogue.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct Filled : ::testing::Test {
    GameState game;
    Catalogue catalogue;
    void SetUp() override { fillCatalogue(catalogue, game); }
};

TEST_F(Filled, EquipShipConvertsEachEntry) {
    struct Case { int entry; double hull, thrust, power, shieldMax, regen, sinks, missiles, type, ex, dam; };
    for (const Case& c : {Case{0, 750, 8, 5, 15, 7, 5, 4, 1, 9, 5}, Case{1, 2000, 7.5, 4, 25, 5, 3, 8, 3, 4, 5}}) {
        // A new state for each entry, so a field EquipShip failed to set could not pass with the
        // value of the entry before.
        PlayerState p;
        p.Shield = 123;  // not EquipShip's to touch
        EquipShip(p, catalogue, c.entry);
        EXPECT_EQ(p.Hull, c.hull);
        EXPECT_DOUBLE_EQ(p.Thrust, c.thrust);
        EXPECT_EQ(p.Power, c.power);
        EXPECT_EQ(p.ShieldMax, c.shieldMax) << "the factor 100 comes only at round start";
        EXPECT_EQ(p.Regen, c.regen);
        EXPECT_EQ(p.HeatSinks, c.sinks);
        EXPECT_EQ(p.Missiles, c.missiles);
        EXPECT_EQ(p.LaserType, c.type);
        EXPECT_EQ(p.ExFrames, c.ex);
        EXPECT_EQ(p.DamFrames, c.dam);
        EXPECT_EQ(p.Shield, 123);
    }
    // With entries 0 and 1 filled, MaxShip is the last index and not the count.
    EXPECT_EQ(game.MaxShip, 1);
}

TEST_F(Filled, PictureNamesOfBothEntriesAndBothSides) {
    // Frames count from 0 but file numbers from 1, so frame 9 is Ex2a10.bmp. The last explosion
    // frame depends on the entry, 9 for entry 0 and 4 for entry 1, while the damage frames checked
    // end at 5 for both.
    struct Case { int entry; Side side; const char *ship, *shield, *firstEx, *lastEx, *firstDam, *lastDam; int lastExFrame; };
    for (const Case& c : {
             Case{0, Side::One, "Ship2a.bmp", "Sh2a.Bmp", "Ex2a1.bmp", "Ex2a10.bmp", "Ship2a1.bmp", "Ship2a6.bmp", 9},
             Case{0, Side::Two, "Ship2b.bmp", "Sh2b.Bmp", "Ex2b1.bmp", "Ex2b10.bmp", "Ship2b1.bmp", "Ship2b6.bmp", 9},
             Case{1, Side::One, "Ship1a.bmp", "Sh1a.Bmp", "Ex1a1.bmp", "Ex1a5.bmp", "Ship1a1.bmp", "Ship1a6.bmp", 4},
             Case{1, Side::Two, "Ship1b.bmp", "Sh1b.Bmp", "Ex1b1.bmp", "Ex1b5.bmp", "Ship1b1.bmp", "Ship1b6.bmp", 4},
         }) {
        EXPECT_EQ(shipPictureName(catalogue, c.entry, c.side), c.ship);
        EXPECT_EQ(shieldHitPictureName(catalogue, c.entry, c.side), c.shield);
        EXPECT_EQ(explosionFrameName(game, catalogue, c.entry, c.side, 0), c.firstEx);
        EXPECT_EQ(explosionFrameName(game, catalogue, c.entry, c.side, c.lastExFrame), c.lastEx);
        EXPECT_EQ(damageFrameName(game, catalogue, c.entry, c.side, 0), c.firstDam);
        EXPECT_EQ(damageFrameName(game, catalogue, c.entry, c.side, 5), c.lastDam);
    }
    // The number is joined with a blank in place of its sign; StripSpaces takes it out.
    EXPECT_EQ(joinedFrameName("Ex", catalogue, 0, Side::One, 9), "Ex2a 10.bmp");
}

TEST_F(Filled, LaserTypeTextsKeepTheirSpelling) {
    EXPECT_STREQ(laserTypeText(0), "No Laser Fitted");
    EXPECT_STREQ(laserTypeText(1), "Ultra Palse Laser");
    EXPECT_STREQ(laserTypeText(2), "Beam Laser");
    EXPECT_STREQ(laserTypeText(3), "Std. Palse Laser");
    EXPECT_STREQ(laserTypeText(4), "Dual U.P. Laser");
    // A number past the last type, or between two types, gives null and not the nearest text, so
    // callers have to check before they print it.
    EXPECT_EQ(laserTypeText(5), nullptr);
    EXPECT_EQ(laserTypeText(1.5), nullptr);
}

TEST(StripSpaces, RemovesOnlyBlanksWherever) {
    GameState game;
    for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"Ex2a1.bmp", "Ex2a1.bmp"}, {"", ""}, {"   ", ""}, {" a b  c ", "abc"}, {"tab\there", "tab\there"}}) {
        // Old text in the buffer shows up a StripSpaces that appends to it, or that returns early
        // on an empty input without clearing it.
        game.StripBuf = "left over";
        StripSpaces(game, in);
        EXPECT_EQ(game.StripBuf, out);
    }
}

}  // namespace
}  // namespace korvane
