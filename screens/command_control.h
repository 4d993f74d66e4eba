#pragma once
#include "screens/screen_commands.h"

class QWidget;

namespace korvane {

// Gives a command's control its design's object name and what a screen reader says of it.
void nameControl(QWidget& control, const CommandControl& names);

// A click on a button or an icon, as the mouse gives it: nothing while the control is
// disabled, or hidden so that no one could click it. Says whether it clicked.
bool pressControl(QWidget* control);

}  // namespace korvane
