#pragma once
#include "battle/world.h"
#include "common/picture.h"

#include <functional>
#include <string_view>

namespace korvane {

// Where pictures come from: the working directory in the game, a recorder in tests.
using PictureSource = std::function<Picture(std::string_view name)>;

// Play!: hands the chosen pictures to a fresh battle screen, equips both ships, loads
// every picture of the round, lets pending events run once and sets Ready. Showing the
// battle screen is left to the caller. Throws PictureError at the first picture that fails.
void LaunchRound(World& w, const Picture& choice1, const Picture& choice2, const PictureSource& load);

}  // namespace korvane
