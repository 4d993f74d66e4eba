#include "battle/routines.h"

namespace korvane {

void StartRound(World& w) {
    GameState& g = w.game;
    BattleModel& m = w.model();
    PlayerState& p1 = w.P1state();
    PlayerState& p2 = w.P2state();

    do {
        w.host->deliverEvents();
    } while (g.Ready != 1);

    w.screens->closeSplashAndSelection();
    w.screens->setBattleTimer(BattleTimer::Timer1, true);
    w.screens->setBattleTimer(BattleTimer::Timer2, true);

    // Panels in the bottom-left and top-right corners, each ship beside the far side of
    // its panel. The sprites have no picture yet, so they are placed by their empty size.
    PlacePanels(m);
    m.P1().left = m.W - 10 - m.P1().width;
    m.P1().top = m.Picture8().top - 30 - m.P1().height;
    m.P2().left = 10;
    m.P2().top = m.Picture7().top + StatusPanel::kHeight + 10;

    m.backColour = colour::Black;
    m.showsStarField = true;

    m.P1().setPicture(m.current[0]);
    m.P2().setPicture(m.current[1]);

    m.Picture8().hull.scale = static_cast<float>(p1.Hull);
    m.Picture7().hull.scale = static_cast<float>(p2.Hull);

    p1.ShieldMax *= 100;
    p2.ShieldMax *= 100;
    p1.Shield = p1.ShieldMax;
    m.Picture8().shield.scale = static_cast<float>(p1.ShieldMax);
    p2.Shield = p2.ShieldMax;
    m.Picture7().shield.scale = static_cast<float>(p2.ShieldMax);

    for (PlayerState* p : {&p1, &p2}) p->Heat = 0;
    for (PlayerState* p : {&p1, &p2}) p->StartHull = p->Hull;
    for (PlayerState* p : {&p1, &p2}) p->Overload = 0;
    for (PlayerState* p : {&p1, &p2}) p->BasePower = p->Power;
    for (PlayerState* p : {&p1, &p2}) p->Vel = 0;

    w.screens->runGameLoop();
}

}  // namespace korvane
