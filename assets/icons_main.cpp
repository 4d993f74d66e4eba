// Draws the game's desktop icon at each size into an icon theme's folders, at build time.
// Usage: korvane_icons THEME_FOLDER ICON_NAME SIZE...

#include "assets/app_icons.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s THEME_FOLDER ICON_NAME SIZE...\n", argv[0]);
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "korvane_icons: no icon size: %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    const QString error = korvane::assets::writeAppIcons(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), sizes);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "korvane_icons: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
