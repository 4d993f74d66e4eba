#pragma once
#include <QString>

#include <vector>

namespace korvane::assets {

// The game's icon for the desktop's menus and task bars: the shuttle drawn at each size,
// written as `themeDir`/NxN/apps/`iconName`.png, as an icon theme lays them out.
// Returns an empty text on success, else what went wrong.
QString writeAppIcons(const QString& themeDir, const QString& iconName, const std::vector<int>& sizes);

}  // namespace korvane::assets
