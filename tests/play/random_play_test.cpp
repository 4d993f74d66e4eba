// Ten thousand rounds of random play through the rules: both players at the keyboard at
// random over all 256 key codes, random ships, the computer on or off. Whatever the keys,
// the numbers stay numbers, the shots stay within their pools and on the screen, the
// status tick keeps its limits, and a destroyed ship is marked lost to its owner alone.
#include "common/file_lookup.h"
#include "common/game_sounds.h"
#include "tests/play/game_runner.h"
#include "tests/play/random_keys.h"
#include "tests/play/world_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

namespace korvane::testing {
namespace {

constexpr int kRounds = 10000;
constexpr int kCutOffTicks = 20000;  // five and a half minutes of play

// The first few faults in full, and how many there were.
struct Faults {
    int count = 0;
    std::ostringstream first;
    // The message is only made for a fault: the checks run after every tick.
    template <typename Message>
    void operator()(bool holds, Message&& message) {
        if (holds) return;
        if (++count <= 10) first << message() << "\n";
    }
};

std::string where(const World& w, int round) {
    return "round " + std::to_string(round) + ", Cycle " + std::to_string(w.game.Cycle) + ": ";
}

void checkTick(World& w, int round, Faults& fault) {
    // Kept cheap, as it runs over every number after every tick; the message comes later.
    NumberName bad;
    double badValue = 0;
    forEachNumber(w, [&](const NumberName& name, double value) {
        if (!std::isfinite(value)) [[unlikely]] {
            bad = name;
            badValue = value;
        }
    });
    fault(!*bad.field, [&] { return where(w, round) + bad.text() + " is " + std::to_string(badValue); });
    BattleModel& m = w.model();
    for (Side side : kBothSides) {
        const PlayerState& p = w.player(side);
        const auto who = [&] { return where(w, round) + "player " + std::to_string(index(side) + 1) + " "; };
        int shown = 0;
        for (int k = 0; k < 5; ++k) {
            const Line& l = m.linesOf(side)[static_cast<std::size_t>(k)];
            if (!l.shown) continue;
            ++shown;
            if (k == kBeamLine) {
                fault(p.LaserType == laser::Beam || p.LaserType == laser::StandardPulse,
                      [&] { return who() + "shows a beam line with laser type " + std::to_string(p.LaserType); });
                continue;
            }
            fault(p.LaserType == laser::UltraPulse,
                  [&] { return who() + "shows a pulse with laser type " + std::to_string(p.LaserType); });
            fault(l.X1 == l.X2 && l.Y2 - l.Y1 == 100,
                  [&] { return who() + "pulse " + std::to_string(k) + " is not a 100-pixel upright"; });
            fault(side == Side::One ? l.Y2 >= 0 : l.Y2 <= m.H,
                  [&] { return who() + "pulse " + std::to_string(k) + " is off the screen"; });
        }
        fault(shown <= 4, [&] { return who() + "shows " + std::to_string(shown) + " laser lines"; });

        const Sprite& mis = m.missileOf(side);
        if (mis.shown) {
            fault(side == Side::One ? mis.bottom() > 0 : mis.top < m.H,
                  [&] { return who() + "missile is off the screen"; });
            const double stock = w.catalogue.ShipMissiles.at(static_cast<std::size_t>(p.ShipIdx));
            fault(p.Missiles <= stock - 1, [&] { return who() + "has a missile in flight that it did not pay for"; });
        }
    }
}

void checkStatusTick(World& w, int round, Faults& fault) {
    for (Side side : kBothSides) {
        const PlayerState& p = w.player(side);
        const auto who = [&] {
            return where(w, round) + "after a status tick player " + std::to_string(index(side) + 1) + " ";
        };
        fault(p.Missiles >= 0, [&] { return who() + "has Missiles " + std::to_string(p.Missiles); });
        fault(p.Heat >= 0, [&] { return who() + "has Heat " + std::to_string(p.Heat); });
        fault(p.Shield >= -250, [&] { return who() + "has Shield " + std::to_string(p.Shield); });
        fault(p.Shield <= p.ShieldMax || p.Shield == -250,
              [&] {
                  return who() + "has Shield " + std::to_string(p.Shield) + " above ShieldMax " +
                         std::to_string(p.ShieldMax);
              });
    }
}

void checkLostFlags(World& w, const RoundOutcome& outcome, int round, Faults& fault) {
    fault(outcome.cutOff || outcome.destroyed[0] || outcome.destroyed[1],
          [&] { return where(w, round) + "ended with both hulls left"; });
    fault(!outcome.cutOff || (!outcome.destroyed[0] && !outcome.destroyed[1]),
          [&] { return where(w, round) + "was cut off after a destruction"; });
    for (Side side : kBothSides) {
        const std::size_t i = static_cast<std::size_t>(index(side));
        const auto& after = side == Side::One ? w.game.Lost1 : w.game.Lost2;
        const std::size_t ship = static_cast<std::size_t>(w.player(side).ShipIdx);
        for (std::size_t e = 0; e < after.size(); ++e) {
            const double expected = (outcome.destroyed[i] && e == ship) ? 1 : outcome.lostBefore[i][e];
            fault(after[e] == expected,
                  [&] { return where(w, round) + "Lost" + std::to_string(i + 1) + "(" + std::to_string(e) +
                                            ") is " + std::to_string(after[e]); });
        }
    }
}

TEST(RandomPlay, TenThousandRoundsKeepTheRulesInvariants) {
    Faults fault;
    int rounds = 0, destructions = 0;
    std::set<std::string> played;  // by folded name
    for (std::uint64_t seed = 1; rounds < kRounds; ++seed) {
        GameRunner game(30000.0 + static_cast<double>(seed) * 1.234, kCutOffTicks);
        RandomKeys keys(seed);
        game.onTick = [&](int tick) { keys.step(game.world().game, tick); };
        game.afterTick = [&] { checkTick(game.world(), rounds, fault); };
        game.afterStatusTick = [&] { checkStatusTick(game.world(), rounds, fault); };
        while (rounds < kRounds && !game.sideWithoutShips()) {
            const RoundOutcome outcome = game.play(randomRoundSetup(game, keys.random()));
            checkLostFlags(game.world(), outcome, ++rounds, fault);
            for (const std::string& sound : game.host().sounds) played.insert(foldCase(sound));
            game.host().sounds.clear();
            if (outcome.cutOff) break;  // a round is left only by a destruction: this game is over
            ++destructions;
        }
    }
    EXPECT_EQ(fault.count, 0) << fault.first.str();
    // Random keys must still get most rounds to their end, or the ends would go untested.
    EXPECT_GT(destructions, kRounds / 2);
    // The sound board reads the game's sounds from one list at start, and nothing else: every
    // sound the rules play is on it, and play reaches every battle sound on it.
    std::set<std::string> listed;
    for (const char* name : sounds::kAll) listed.insert(foldCase(name));
    for (const std::string& sound : played) EXPECT_TRUE(listed.contains(sound)) << sound << " is played but not read";
    for (const char* name : {sounds::kMissileFired, sounds::kHit, sounds::kShieldHit, sounds::kBeamOnHull,
                             sounds::kOverload, sounds::kBurnOut})
        EXPECT_TRUE(played.contains(foldCase(name))) << name << " was never played";
}

}  // namespace
}  // namespace korvane::testing
