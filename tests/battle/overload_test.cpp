/*
 * Follows an overload from the key press to the burn-out. Controls starts it by setting the level
 * to 1, if there is a laser and some shield capacity; later in the tick the level grows by 0.0125
 * and is added to the base power. Burn-out puts power and level back and takes the shield
 * capacity, which also rules out another start. Other tests check whose key counts and where the
 * start falls among the other keys.
 */
#include "tests/battle/arena.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvane::testing {
namespace {

// Indexed by index(side), player 1 first.
constexpr int kOverloadKey[2] = {vk::G, vk::End};

TEST(Overload, PowerClimbsFromTheStartTickUntilBurnOutInThe1121stTick) {
    for (Side side : kBothSides) {
        Arena a;  // BasePower 5
        PlayerState& p = a.player(side);
        a.hold(kOverloadKey[index(side)]);  // held throughout
        std::vector<double> power;
        int burnOut = 0;
        for (int t = 1; t <= 1200; ++t) {
            a.tick();
            power.push_back(p.Power);
            if (burnOut == 0 && p.ShieldMax == 0) burnOut = t;
        }
        // Entry t - 1 belongs to tick t. The first tick both starts and grows the level: 5 + 1 +
        // 0.0125. Tick 321 gives 5 + 1 + 321 x 0.0125 = 10.0125.
        EXPECT_DOUBLE_EQ(power[0], 6.0125) << name(side);
        EXPECT_NEAR(power[320], 10.0125, 1e-9);
        EXPECT_GT(power[1119], 19.99);  // tick 1120, a hair below a level of 15
        EXPECT_EQ(burnOut, 1121);
        EXPECT_EQ(power[1120], 5);
        EXPECT_EQ(p.Overload, 0);
        EXPECT_EQ(power.back(), 5);  // burnt out for good: no new start with no shield capacity
        EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"OverLoad.Wav", "ShHit2.wav"}));
    }
}

TEST(Overload, NeedsALaserAndShieldCapacity) {
    const struct {
        double laserType, shieldMax;
        bool starts;
    } cases[] = {{laser::UltraPulse, 1500, true},  {laser::DualUltraPulse, 1, true}, {laser::None, 1500, false},
                 {laser::UltraPulse, 0, false},    {laser::Beam, -10, false}};
    for (Side side : kBothSides)
        for (const auto& c : cases) {
            Arena a;
            PlayerState& p = a.player(side);
            p.LaserType = c.laserType;
            p.ShieldMax = c.shieldMax;
            a.hold(kOverloadKey[index(side)]);
            Controls(a.world);
            // Exactly 1, because Controls alone does not grow the level. A capacity of 1 is
            // enough; 0 or less is not.
            EXPECT_EQ(p.Overload, c.starts ? 1 : 0) << name(side) << " type " << c.laserType << " capacity " << c.shieldMax;
            EXPECT_EQ(a.host.sounds.size(), c.starts ? 1u : 0u);
        }
}

TEST(Overload, Player2sKeyIsIgnoredWhileTheComputerPlaysAndPlayer1sWorksEitherWay) {
    for (double computer : {0.0, 1.0}) {
        Arena a;
        a.game().VsComputer = computer;
        a.hold(vk::G);
        a.hold(vk::End);
        Controls(a.world);
        EXPECT_EQ(a.p1().Overload, 1);
        EXPECT_EQ(a.p2().Overload, computer == 0 ? 1 : 0);
    }
}

TEST(Overload, Player1sStartComesBeforeItsOtherKeysAndPlayer2sAfterThem) {
    Arena a;
    for (int key : {vk::G, vk::F, vk::End, vk::Down}) a.hold(key);
    Controls(a.world);
    // The sound log gives the order: both launches fall between the two starts.
    EXPECT_EQ(a.host.sounds, (std::vector<std::string>{"OverLoad.Wav", "Fire.Wav", "Fire.Wav", "OverLoad.Wav"}));
}

TEST(Overload, ReleasingOrPressingAgainChangesNothing) {
    Arena a;
    a.hold(vk::G);
    a.tick();
    a.lift(vk::G);
    a.ticks(10);
    a.hold(vk::G);
    a.tick();
    // The level grows whether or not the key is down: 1 + 10 + 1 = 12 ticks. A restart would have
    // set it back to 1 and played the sound again.
    EXPECT_NEAR(a.p1().Overload, 1 + 12 * 0.0125, 1e-12);
    EXPECT_EQ(std::count(a.host.sounds.begin(), a.host.sounds.end(), "OverLoad.Wav"), 1);
}

}  // namespace
}  // namespace korvane::testing
