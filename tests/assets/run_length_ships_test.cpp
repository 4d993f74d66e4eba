// A ship picture saved run-length encoded, as several painting programs save it, shows the
// same pixels as the same picture saved uncompressed.
#include "assets/bmp_writer.h"
#include "common/palette.h"
#include "common/picture.h"
#include "tests/assets/generated_folder.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(RunLengthShipPictures, DecodeToThePixelsOfTheUncompressedPicture) {
    const QImage ship = decodeBmp(testing::GeneratedFolder::get().file("Ship2a.bmp"), "Ship2a.bmp");
    QList<QRgb> gamePalette;
    for (const Rgb& c : kPalette) gamePalette << qRgb(c.r, c.g, c.b);
    struct Depth { int bits; QImage indexed; };
    const Depth depths[] = {
        {8, ship.convertToFormat(QImage::Format_Indexed8)},               // Qt's own choice of 256
        {4, ship.convertToFormat(QImage::Format_Indexed8, gamePalette)},  // the game's 16
    };
    for (const Depth& d : depths) {
        const QImage plain = decodeBmp(assets::encodeBmp(d.indexed), "plain.bmp").convertToFormat(QImage::Format_RGB32);
        const QByteArray packed = assets::encodeRunLengthBmp(d.indexed, d.bits);
        const QImage unpacked = decodeBmp(packed, "packed.bmp").convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(unpacked == plain) << d.bits << " bits a pixel";
        EXPECT_GT(d.indexed.colorCount(), 8) << "a ship of a few colours proves little";
        // Space around the ship packs into long runs.
        EXPECT_LT(packed.size(), ship.width() * ship.height() * d.bits / 8) << d.bits << " bits a pixel";
    }
}

}  // namespace
}  // namespace korvane
