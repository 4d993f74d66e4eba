#include "bench/battle_in_flight.h"

#include "battle/controls.h"
#include "battle/routines.h"
#include "fleet/catalogue.h"

namespace korvane::bench {

namespace {
constexpr int kWarmUpTicks = 20;  // long enough for pulses and missiles to be under way
}

BattleInFlight::BattleInFlight(float W, float H, const PictureSource& pictures, const MissilePictures& missiles) {
    world_.host = &host_;
    world_.events = &host_;
    world_.screens = &host_;
    fillCatalogue(world_.catalogue, world_.game);
    for (Side side : kBothSides) world_.player(side).ShipIdx = 0;
    LaunchRound(world_, pictures(shipPictureName(world_.catalogue, 0, Side::One)),
                pictures(shipPictureName(world_.catalogue, 0, Side::Two)), pictures);
    BattleModel& m = world_.model();
    m.W = W;
    m.H = H;
    // The missile pictures belong to the battle screen's design; its window hands them over.
    m.Mis1().picture = missiles.up;
    m.Mis2().picture = missiles.down;
    StartRound(world_);
    for (int key : {vk::C, vk::F, vk::Up, vk::Down}) world_.game.Keys[static_cast<std::size_t>(key)] = 1;
    OnTimer1(world_);  // the panels' bars and counters as the first status tick draws them
    for (int i = 0; i < kWarmUpTicks; ++i) tick();
}

void BattleInFlight::tick() {
    for (PlayerState& p : world_.players) {
        p.Heat = 0;
        p.Missiles = 4;
    }
    Tick(world_);
}

int BattleInFlight::pulsesShown() const {
    int shown = 0;
    for (const auto& lines : model().lines)
        for (const Line& line : lines) shown += line.shown ? 1 : 0;
    return shown;
}

int BattleInFlight::missilesShown() const {
    int shown = 0;
    for (const Sprite& missile : model().missile) shown += missile.shown ? 1 : 0;
    return shown;
}

}  // namespace korvane::bench
