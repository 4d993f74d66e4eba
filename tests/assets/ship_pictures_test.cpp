/*
 * Checks the generated ship pictures against the names the catalogue gives them. The names are
 * gathered for each entry and side, and the pictures are then read from the shared generated
 * folder and compared pixel by pixel: format and size, player two as a mirror of player one,
 * damage, shield and explosion. Damage and explosion are measured for side one only, as the mirror
 * test carries the results over to side two. The last test runs the generator a second time and
 * compares its files with the first run's.
 */
#include "assets/game_files.h"
#include "battle/state.h"
#include "common/picture.h"
#include "fleet/catalogue.h"
#include "tests/assets/generated_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <set>

namespace korvane {
namespace {

using testing::GeneratedFolder;

// Every picture file one player's ship needs, named by the catalogue's own rules.
struct ShipFiles {
    int entry;
    Side side;
    std::string ship, shieldHit;
    std::vector<std::string> explosion, damage;
    // The order is fixed, so the same index in two sides' lists means the same kind of picture;
    // the mirror test pairs them that way.
    std::vector<std::string> all() const {
        std::vector<std::string> names = {ship, shieldHit};
        names.insert(names.end(), explosion.begin(), explosion.end());
        names.insert(names.end(), damage.begin(), damage.end());
        return names;
    }
};

std::vector<ShipFiles> catalogueFiles() {
    Catalogue c;
    GameState game;
    fillCatalogue(c, game);
    std::vector<ShipFiles> out;
    // The bounds are inclusive here and in the frame loops: MaxShip is the last entry, and a frame
    // count of 3 gives the four frames 0 to 3. Even a count of 0 gives one name, so front() and
    // back() on these lists have something to return.
    for (int entry = 0; entry <= static_cast<int>(game.MaxShip); ++entry) {
        for (Side side : {Side::One, Side::Two}) {
            ShipFiles f{entry, side, shipPictureName(c, entry, side), shieldHitPictureName(c, entry, side), {}, {}};
            for (int k = 0; k <= static_cast<int>(c.ShipExFrames[static_cast<std::size_t>(entry)]); ++k)
                f.explosion.push_back(explosionFrameName(game, c, entry, side, k));
            for (int k = 0; k <= static_cast<int>(c.ShipDamFrames[static_cast<std::size_t>(entry)]); ++k)
                f.damage.push_back(damageFrameName(game, c, entry, side, k));
            out.push_back(f);
        }
    }
    return out;
}

QImage picture(const std::string& name) {
    const QByteArray bytes = GeneratedFolder::get().file(QString::fromStdString(name));
    // An empty result means that no file has exactly this name; throwing fails the test with the
    // name instead of a decoding error.
    if (bytes.isEmpty()) throw PictureError(name, "not written by the generator");
    // In RGB32 each pixel reads as opaque, so it can be compared directly with a qRgb colour.
    return decodeBmp(bytes, name).convertToFormat(QImage::Format_RGB32);
}

// Copied rather than read through a pointer, because offsets such as 22 and 30 are not multiples
// of 4. The caller must make sure that at + 4 bytes exist.
std::uint32_t headerU32(const QByteArray& bytes, int at) {
    std::uint32_t v;
    std::memcpy(&v, bytes.constData() + at, 4);
    return v;
}

// Near-black counts as dark: (15, 15, 15) adds up to 45 and is not lit, (16, 15, 15) is.
bool lit(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) > 45; }
// Red must stay below three quarters of green, which keeps white and grey out: with green at 200,
// red may be at most 149.
bool cyan(QRgb p) { return qGreen(p) > 150 && qBlue(p) > 150 && qRed(p) < qGreen(p) * 3 / 4; }

long long brightness(const QImage& image) {
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qRed(image.pixel(x, y)) + qGreen(image.pixel(x, y)) + qBlue(image.pixel(x, y));
    return sum;
}

// The predicate gets a position, not a colour, so it can look at the same place in a second
// picture. The loop follows the first picture's size, so the second must be at least as large.
template <typename Pred>
int countPixels(const QImage& image, Pred pred) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += pred(x, y) ? 1 : 0;
    return n;
}

std::string label(const ShipFiles& f) { return "entry " + std::to_string(f.entry) + (f.side == Side::One ? " a" : " b"); }

TEST(ShipPictures, EveryPictureTheCatalogueNamesIsAPlainBmpOfItsShipsSize) {
    std::set<std::string> names;
    for (const ShipFiles& f : catalogueFiles()) {
        const QImage ship = picture(f.ship);
        // Each must fit the selection screen's 109 x 77 box with room to spare.
        EXPECT_LE(ship.width(), 100) << f.ship;
        EXPECT_LE(ship.height(), 74) << f.ship;
        for (const std::string& name : f.all()) {
            // A set, so a name used by several ships or sides counts once towards the total below.
            names.insert(name);
            const QByteArray bytes = GeneratedFolder::get().file(QString::fromStdString(name));
            // 54 bytes are the file header of 14 and the info header of 40. Stopping here when
            // they are short keeps the header reads below within the data.
            ASSERT_GE(bytes.size(), 54) << name << " is missing or short";
            // The bit depth is a 16-bit field at 28; the upper half of the value read already
            // belongs to the compression field at 30.
            EXPECT_EQ(headerU32(bytes, 28) & 0xffff, 24u) << name << ": bits per pixel";
            EXPECT_EQ(headerU32(bytes, 30), 0u) << name << ": compression";
            // The height is signed, and a negative one would mean rows stored from the top down.
            EXPECT_GT(static_cast<std::int32_t>(headerU32(bytes, 22)), 0) << name << ": rows must be stored bottom-up";
            const QImage image = picture(name);
            EXPECT_EQ(image.size(), ship.size()) << name << " does not overlay " << f.ship;
            // Sprites are drawn opaque over the stars: the ground must be pure black.
            for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                                  QPoint(image.width() - 1, image.height() - 1)})
                EXPECT_EQ(image.pixel(corner), qRgb(0, 0, 0)) << name << " at " << corner.x() << "," << corner.y();
        }
    }
    EXPECT_EQ(names.size(), 62u);
    // The nine others are the game's files that are not ship pictures.
    EXPECT_EQ(GeneratedFolder::get().fileCount(), 62 + 9) << "the game folder holds files nobody asked for";
}

TEST(ShipPictures, PlayerTwosPicturesArePlayerOnesUpsideDown) {
    const std::vector<ShipFiles> files = catalogueFiles();
    for (const ShipFiles& a : files) {
        if (a.side != Side::One) continue;
        // The search always finds a match, because catalogueFiles adds both sides for each entry.
        const ShipFiles& b = *std::find_if(files.begin(), files.end(), [&](const ShipFiles& f) { return f.entry == a.entry && f.side == Side::Two; });
        const std::vector<std::string> up = a.all(), down = b.all();
        ASSERT_EQ(up.size(), down.size());
        for (std::size_t i = 0; i < up.size(); ++i) {
            const QImage top = picture(up[i]), bottom = picture(down[i]);
            ASSERT_EQ(top.size(), bottom.size()) << down[i];
            // Only the rows are swapped: in a picture 60 high, row 0 is compared with row 59, at
            // the same x. Left and right stay as they are.
            const int wrong = countPixels(top, [&](int x, int y) { return top.pixel(x, y) != bottom.pixel(x, top.height() - 1 - y); });
            EXPECT_EQ(wrong, 0) << down[i] << " is not " << up[i] << " upside down";
        }
    }
}

TEST(ShipPictures, DamageGetsVisiblyWorseUntilTheShipIsAWreck) {
    for (const ShipFiles& f : catalogueFiles()) {
        if (f.side != Side::One) continue;
        const QImage ship = picture(f.ship);
        const int hull = countPixels(ship, [&](int x, int y) { return lit(ship.pixel(x, y)); });
        int previous = 0;
        for (const std::string& name : f.damage) {
            const QImage stage = picture(name);
            // Each stage is compared with the undamaged ship, not with the stage before. A pixel
            // counts as changed when its three channels together differ by more than 60, so slight
            // shading is ignored.
            const int changed = countPixels(stage, [&](int x, int y) {
                const QRgb a = ship.pixel(x, y), b = stage.pixel(x, y);
                return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
            });
            // Each stage must add more than a fiftieth of the hull. With a hull of 2000 pixels,
            // the first stage needs over 40 changed pixels; if it has 300, the next needs over
            // 340.
            EXPECT_GT(changed, previous + hull / 50) << name << " is hardly worse than the stage before";
            previous = changed;
        }
        const QImage wreck = picture(f.damage.back());
        const int left = countPixels(wreck, [&](int x, int y) { return lit(wreck.pixel(x, y)); });
        // previous now holds the count of the last stage: over a quarter of the hull must have
        // changed, and at least a twentieth of the lit pixels must be gone.
        EXPECT_GT(previous, hull / 4) << label(f) << ": the last stage should be close to a wreck";
        EXPECT_LT(left, hull * 95 / 100) << label(f) << ": the wreck should be missing parts";
    }
}

TEST(ShipPictures, ShieldHitWrapsTheShipInABrightCyanShell) {
    for (const ShipFiles& f : catalogueFiles()) {
        const QImage ship = picture(f.ship), shield = picture(f.shieldHit);
        // The shell lies around the ship, where the plain picture is black.
        const int shell = countPixels(shield, [&](int x, int y) { return !lit(ship.pixel(x, y)) && cyan(shield.pixel(x, y)); });
        // Width plus height is half the way round the picture's frame, so a few stray cyan pixels
        // are not enough: a 60 by 50 ship needs more than 110.
        EXPECT_GT(shell, ship.width() + ship.height()) << f.shieldHit;
        // And the ship is still there inside it.
        const int hullKept = countPixels(ship, [&](int x, int y) { return lit(ship.pixel(x, y)) && lit(shield.pixel(x, y)); });
        const int hull = countPixels(ship, [&](int x, int y) { return lit(ship.pixel(x, y)); });
        // hullKept counts a part of what hull counts, so equality means that no lit pixel of the
        // ship went dark under the shield.
        EXPECT_EQ(hullKept, hull) << f.shieldHit;
    }
}

TEST(ShipPictures, ExplosionFlashesSwellsAndDiesDownToEmbers) {
    for (const ShipFiles& f : catalogueFiles()) {
        if (f.side != Side::One) continue;
        const long long ship = brightness(picture(f.ship));
        std::vector<long long> frames;
        for (const std::string& name : f.explosion) frames.push_back(brightness(picture(name)));
        const long long brightest = *std::max_element(frames.begin(), frames.end());
        EXPECT_GT(frames.front(), ship + ship / 10) << label(f) << ": the first frame should flash";
        EXPECT_LT(frames.back(), brightest / 10) << label(f) << ": the last frame should have died down";
        const QImage last = picture(f.explosion.back());
        EXPECT_GT(countPixels(last, [&](int x, int y) { return qRed(last.pixel(x, y)) > 40; }), 0)
            << label(f) << ": embers should still glow in the last frame";
        // Between the flash and the embers, the light only fades once it has peaked.
        const auto peak = std::max_element(frames.begin() + 1, frames.end()) - frames.begin();
        for (std::size_t i = static_cast<std::size_t>(peak) + 1; i < frames.size(); ++i)
            EXPECT_LT(frames[i], frames[i - 1]) << f.explosion[i] << " is brighter than the frame before";
    }
}

TEST(GeneratorOutput, IsTheSameByteForByteOnEveryRun) {
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    ASSERT_EQ(assets::writeAll(again.filePath("game"), again.filePath("sheet.png")), QString());
    const QStringList names = QDir(again.filePath("game")).entryList(QDir::Files);
    // The loop goes through the second run's names only; the equal count catches a file that only
    // the first run wrote.
    EXPECT_EQ(names.size(), GeneratedFolder::get().fileCount());
    for (const QString& name : names) {
        QFile f(QDir(again.filePath("game")).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == GeneratedFolder::get().file(name)) << name.toStdString() << " differs between runs";
    }
    QFile first(GeneratedFolder::get().sheetPath()), second(again.filePath("sheet.png"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    const QByteArray sheet = first.readAll();
    EXPECT_TRUE(sheet == second.readAll()) << "the contact sheet differs between runs";

    // The sheet has room for every ship picture side by side.
    const QImage image = QImage::fromData(sheet, "PNG");
    // A lower bound only: it shows that the sheet is big enough, not how it is laid out. A sheet
    // that fails to decode has area 0 and fails as well.
    long long area = 0;
    for (const ShipFiles& f : catalogueFiles())
        for (const std::string& name : f.all()) area += static_cast<long long>(picture(name).width()) * picture(name).height();
    EXPECT_GE(static_cast<long long>(image.width()) * image.height(), area);
}

}  // namespace
}  // namespace korvane
