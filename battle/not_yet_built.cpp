// Routines of the round that are still to come; each is called from its place in the tick.
#include "battle/routines.h"

namespace korvane {

void Controls(World&) {}
void KeepInArena(World&) {}
void FireUP(World&, Side) {}
void MoveUP(World&, Side) {}
void UPhit(World&, Side) {}
void BLaser(World&, Side) {}
void Palsehit(World&, Side) {}
void FireMis(World&, Side) {}
void MoveMis(World&, Side) {}
void MisHit(World&, Side) {}
void StatusTick(World&) {}
void LaserColours(World&) {}
void ShowDamage(World&) {}
void OverloadStart(World&, Side) {}
void OverloadStep(World&, Side) {}
void RollDice(World&) {}
void ComputerControls(World&, double) {}
void Explode(World&, Side) {}

}  // namespace korvane
