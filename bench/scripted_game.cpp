#include "bench/scripted_game.h"

#include "battle/controls.h"
#include "fleet/selection.h"
#include "tests/support/script_host.h"

namespace korvane::bench {

namespace {
constexpr int kMostRounds = 4;  // the game takes two; more means it has gone wrong
}

GameOutcome PlayScriptedGame() {
    testing::Round round(0, 0);
    SelectionModel selection;
    round.host.onShowSelection = [&] {
        selection = SelectionModel{};
        CreateSelection(round.world, selection, testing::fakePicture);
        ActivateSelection(round.world, selection, testing::fakePicture);
    };
    for (int key : {vk::Z, vk::C, vk::F}) round.host.press(key, 1);

    GameOutcome outcome;
    // Player 2 flies its first ship, then its last; the keys stay held from round to round.
    while (outcome.rounds < kMostRounds) {
        StartRound(round.world);
        ++outcome.rounds;
        if (round.host.timedOut || !selection.playEnabled) break;
        round.relaunch(static_cast<int>(round.p1().ShipIdx), static_cast<int>(round.p2().ShipIdx));
    }
    outcome.ticks = round.host.ticks;
    const GameState& g = round.world.game;
    outcome.player2Beaten = !round.host.timedOut && g.Lost2[0] == 1 && g.Lost2[1] == 1 && g.Lost1[0] == 0 && g.Lost1[1] == 0;
    return outcome;
}

}  // namespace korvane::bench
