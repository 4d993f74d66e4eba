#pragma once
#include "common/picture_error.h"

#include <QImage>

#include <string>
#include <string_view>

namespace korvane {

// Checks that bytes hold a complete, decodable BMP of sane size and decodes it.
// Qt decodes a BMP whose pixel data is cut short without complaint (the missing rows
// are uninitialised), so the header's promises are checked against the byte count first.
// Throws PictureError naming `name`.
QImage decodeBmp(const QByteArray& bytes, const std::string& name);

// Loads a BMP by bare name from the working directory, letter case aside.
// Throws PictureError when the file is missing or unusable.
QImage loadPicture(std::string_view name);

// Largest picture the game accepts, in pixels per side; nothing it draws comes near.
inline constexpr int kMaxPictureSide = 8192;

}  // namespace korvane
