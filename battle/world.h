#pragma once
#include "battle/battle_events.h"
#include "battle/battle_model.h"
#include "battle/host.h"
#include "battle/screen_flow.h"
#include "battle/state.h"

#include <array>
#include <memory>

namespace korvane {

// Everything the rules read and write: the program-wide records, the catalogue, the
// battle screen's objects for the round in play, the host that stands for the platform's
// services, where the rules' events go, and the flow of the screens.
struct World {
    GameState game;
    std::array<PlayerState, 2> players;
    Catalogue catalogue;
    // The battle screen's objects. Shared with the window that paints them, so a routine
    // still on the stack when the window is closed keeps working on a live (closed) model.
    std::shared_ptr<BattleModel> screen = std::make_shared<BattleModel>();
    Host* host = nullptr;
    BattleEvents* events = nullptr;
    ScreenFlow* screens = nullptr;
    // The catalogue entries the round is played with, as Play! launched it. A destruction
    // marks these lost: the players' ShipIdx can move on when the selection screen returns
    // while the second of two destructions in one tick is still running.
    std::array<double, 2> shipsInPlay{};
    // True while a destruction sequence runs; its event deliveries must not start a round.
    bool destructionRunning = false;

    PlayerState& player(Side s) { return players[index(s)]; }
    PlayerState& P1state() { return players[0]; }
    PlayerState& P2state() { return players[1]; }
    BattleModel& model() { return *screen; }
};

}  // namespace korvane
