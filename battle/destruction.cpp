// Ship destruction: Explode1/Explode2.
#include "battle/routines.h"

#include <chrono>

namespace korvane {

namespace {

constexpr std::chrono::milliseconds kFramePause{110};
constexpr std::chrono::seconds kGonePause{1};

std::array<double, 26>& lostFlags(GameState& g, Side side) { return side == Side::One ? g.Lost1 : g.Lost2; }

// Play! must do nothing while a ship explodes, whose event deliveries let its click through.
// Cleared on the way out however the sequence ends, also when the program ends inside it.
struct DestructionRunning {
    bool& flag;
    explicit DestructionRunning(bool& f) : flag(f) { flag = true; }
    ~DestructionRunning() { flag = false; }
    DestructionRunning(const DestructionRunning&) = delete;
    DestructionRunning& operator=(const DestructionRunning&) = delete;
};

}  // namespace

void Explode(World& w, Side loser) {
    // Hold the screen: the event deliveries below may close it. When both ships die in one
    // tick the first explosion has closed it already, and the second then draws nothing.
    const std::shared_ptr<BattleModel> screen = w.screen;
    PlayerState& p = w.player(loser);
    Sprite& ship = screen->shipOf(loser);
    Host& host = *w.host;
    const DestructionRunning running(w.destructionRunning);

    w.events->report({BattleEventKind::Exploding, loser, "Hit.wav"});
    for (double i = 0; i <= p.ExFrames; ++i) {
        if (!screen->closed) ship.setPicture(screen->explosion[index(loser)].at(static_cast<std::size_t>(i)));
        host.deliverEvents();  // the frame is drawn here
        host.pause(kFramePause);
    }
    if (!screen->closed) ship.shown = false;
    host.deliverEvents();
    host.pause(kGonePause);

    lostFlags(w.game, loser).at(static_cast<std::size_t>(w.shipsInPlay[index(loser)])) = 1;
    host.deliverEvents();

    w.screens->closeBattleScreen();
    w.screens->showSelectionScreen();
    w.screens->setBattleTimer(BattleTimer::Timer1, false);
    w.screens->setBattleTimer(BattleTimer::Timer2, false);
}

}  // namespace korvane
