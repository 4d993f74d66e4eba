#pragma once
#include "assets/ships.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace korvane::assets {

struct GameFile {
    std::string name;  // bare file name, spelt as the game spells it
    QByteArray bytes;
};

// Every ship picture (as BMP) and every sound (as WAV) the game loads.
std::vector<GameFile> gameFiles(const std::vector<ShipPictures>& ships);

// Draws and synthesises everything, writes the game's files into `gameDir` and the
// contact sheet of all ship pictures to `sheetPath`, making folders as needed.
// Returns an empty text on success, else what went wrong.
QString writeAll(const QString& gameDir, const QString& sheetPath);

}  // namespace korvane::assets
