#pragma once
#include <QImage>

namespace korvane::art {

// Pictures that belong to the screens themselves and are drawn by the program,
// the same on every run.

// 839 x 600, one bit per pixel: black with 138 white stars spread evenly.
QImage starField();
// 10 x 20, nose up, drawn opaque on black. The upside-down copy is player 2's.
QImage missile();
// 32 x 32 icons: the white space shuttle with its two boosters, the help "i" on a dark
// blue disc, and a desktop computer with monitor, case and keyboard.
QImage shuttleIcon();
QImage helpIcon();
QImage computerIcon();
// The shuttle icon drawn at `pixels` x `pixels` (the desktop's icon sizes, 16 to 256); at 32
// it is the icon above.
QImage shuttleIconOfSize(int pixels);

}  // namespace korvane::art
