// The rules alone, with no display: one tick of a round in full swing, and a whole game.
#include "bench/battle_in_flight.h"
#include "bench/scripted_game.h"
#include "tests/support/script_host.h"

#include <benchmark/benchmark.h>

namespace korvane::bench {
namespace {

// The rules need only the missiles' size, the size of the battle window's missile picture.
MissilePictures plainMissiles() {
    return {PictureId{0, "missile", 10, 20}, PictureId{1, "missile, nose down", 10, 20}};
}

void BM_TickBothFiringMissilesInFlight(benchmark::State& state) {
    BattleInFlight battle(1280, 800, testing::fakePicture, plainMissiles());
    for (auto _ : state) {
        battle.tick();
        benchmark::DoNotOptimize(battle.model());
    }
    state.counters["pulses"] = battle.pulsesShown();
    state.counters["missiles"] = battle.missilesShown();
}
BENCHMARK(BM_TickBothFiringMissilesInFlight)->Unit(benchmark::kNanosecond);

void BM_WholeScriptedGame(benchmark::State& state) {
    GameOutcome outcome;
    for (auto _ : state) {
        outcome = PlayScriptedGame();
        benchmark::DoNotOptimize(outcome);
    }
    // outcome holds only the last game played, so this check and the counters below describe a
    // single game, not a sum over the iterations.
    if (!outcome.player2Beaten) state.SkipWithError("the script no longer wins the game for player 1");
    state.counters["rounds"] = outcome.rounds;
    state.counters["ticks"] = outcome.ticks;
}
BENCHMARK(BM_WholeScriptedGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane::bench

BENCHMARK_MAIN();
