#pragma once

namespace korvane {

// The Windows virtual-key code that the game's Keys table is indexed by, for a Qt key code
// (Qt::Key); -1 for a key that has no such code. Qt's own codes never pass through:
// its '#', '%', '&', '\'' and '(' are 35 and 37 to 40, which would be End and the arrows.
int VirtualKeyFromQt(int qtKey);

}  // namespace korvane
