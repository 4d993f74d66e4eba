#pragma once
#include "battle/world.h"

// The routines of a round. Twins are written once over a side; the numbered names
// are the entry points the tick and the tests call, and the hit routines, called only by
// the flights that hit, carry their names with the attacker as argument.
namespace korvane {

// Set-up and tick loop.
void StartRound(World& w);
// One tick after its opening delivery of events; returns true when the round is over.
bool Tick(World& w);
bool RoundOver(const World& w);
// Deliver events, tick, until a hull is gone. The Qt host paces ticks itself instead.
void GameLoop(World& w);
// The status panels in their corners of the drawing area, as the set-up puts them.
void PlacePanels(BattleModel& m);
// The drawing area took a new size mid-round (the screen changed its resolution): what the
// set-up laid out by the area's size follows it, and so do the walls.
void FollowDrawingArea(World& w, float width, float height);

// Controls and motion.
void Controls(World& w);
void KeepInArena(World& w);

// Ultra-pulse lasers.
void FireUP(World& w, Side shooter);
void MoveUP(World& w, Side shooter);
// What a hit does to the other ship: a row of the hit table (battle/hits.h) each.
void UPhit(World& w, Side shooter);
inline void FireUP1(World& w) { FireUP(w, Side::One); }
inline void FireUP2(World& w) { FireUP(w, Side::Two); }
inline void MoveUP1(World& w) { MoveUP(w, Side::One); }
inline void MoveUP2(World& w) { MoveUP(w, Side::Two); }

// Beam and standard pulse lasers.
void BLaser(World& w, Side shooter);
void Palsehit(World& w, Side shooter);
inline void BLaser1(World& w) { BLaser(w, Side::One); }
inline void BLaser2(World& w) { BLaser(w, Side::Two); }

// Missiles.
void FireMis(World& w, Side shooter);
void MoveMis(World& w, Side shooter);
void MisHit(World& w, Side shooter);
inline void FireMis1(World& w) { FireMis(w, Side::One); }
inline void FireMis2(World& w) { FireMis(w, Side::Two); }
inline void MoveMis1(World& w) { MoveMis(w, Side::One); }
inline void MoveMis2(World& w) { MoveMis(w, Side::Two); }

// Status tick (Timer1), in this order.
void StatusTick(World& w);
void LaserColours(World& w);
void OnTimer1(World& w);

// Hit flash and damage frames.
void ShowDamage(World& w);

// Laser overload: the start inside Controls, the step after the destruction checks.
void OverloadStart(World& w, Side side);
void OverloadStep(World& w, Side side);

// Computer opponent: the dice (Timer2) and the branch of Controls that replaces player 2's keys.
void RollDice(World& w);
void OnTimer2(World& w);
void ComputerControls(World& w, double effectiveThrust2);

// Destruction.
void Explode(World& w, Side loser);
inline void Explode1(World& w) { Explode(w, Side::One); }
inline void Explode2(World& w) { Explode(w, Side::Two); }

}  // namespace korvane
