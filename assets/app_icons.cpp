/*
 * Draws the shuttle afresh for each size and saves it as a PNG in that size's theme folder,
 * stopping at the first failure and leaving the icons already written in place.
 */
#include "assets/app_icons.h"

#include "common/builtin_art.h"

#include <QDir>
#include <QImage>

namespace korvane::assets {

QString writeAppIcons(const QString& themeDir, const QString& iconName, const std::vector<int>& sizes) {
    for (int size : sizes) {
        const QString folder = QDir(themeDir).filePath(QString("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder)) return "cannot make the folder " + folder;
        const QString path = QDir(folder).filePath(iconName + ".png");
        if (!art::shuttleIconOfSize(size).save(path, "PNG")) return "cannot write " + path;
    }
    return {};
}

}  // namespace korvane::assets
