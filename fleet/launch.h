#pragma once
#include "battle/world.h"
#include "common/picture_id.h"

#include <functional>
#include <string_view>

namespace korvane {

// Where pictures come from: the screens' store of pictures read from the working directory in
// the game, a recorder in tests. It throws PictureError (common/picture_error.h) for a picture
// that cannot be loaded.
using PictureSource = std::function<PictureId(std::string_view name)>;

// Play!: hands the chosen pictures to a fresh battle screen, equips both ships, loads
// every picture of the round, lets pending events run once and sets Ready. Showing the
// battle screen is left to the caller. Throws PictureError at the first picture that fails.
void LaunchRound(World& w, const PictureId& choice1, const PictureId& choice2, const PictureSource& load);

}  // namespace korvane
