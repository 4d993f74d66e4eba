// Draws every ship picture and synthesises every sound of the game, at build time.
// Usage: korvane_assets GAME_FOLDER CONTACT_SHEET.png

#include "assets/game_files.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER CONTACT_SHEET.png\n", argv[0]);
        return 2;
    }
    const QString error = korvane::assets::writeAll(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "korvane_assets: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
