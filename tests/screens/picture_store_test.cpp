// The screens' store of pictures: the ids it gives name its images by slot, name and size; a
// name given again keeps its slot; an id it did not give finds nothing; a file that fails to
// load leaves what was kept under its name.
#include "common/picture_error.h"
#include "screens/picture_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>

namespace korvane {
namespace {

// One solid colour fills the whole image, so reading back a single pixel is enough to tell which
// image the store returned.
QImage filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureStore, GivesEachNameASlotAndTheImageItsSize) {
    PictureStore store;
    const PictureId ship = store.add(filled(30, 20, qRgb(255, 0, 0)), "ship");
    const PictureId shield = store.add(filled(7, 9, qRgb(0, 255, 0)), "shield");
    EXPECT_FALSE(ship.isNull());
    EXPECT_NE(ship.slot, shield.slot);
    EXPECT_EQ(ship.name, "ship");
    EXPECT_FLOAT_EQ(ship.width(), 30);
    EXPECT_FLOAT_EQ(ship.height(), 20);
    EXPECT_EQ(store.image(ship).pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(store.image(shield).pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(store.image(shield).size(), QSize(7, 9));
}

TEST(PictureStore, ANameGivenAgainKeepsItsSlotAndShowsTheNewImage) {
    PictureStore store;
    const PictureId first = store.add(filled(30, 20, qRgb(255, 0, 0)), "ship");
    // Another name comes between the two uses of "ship", so the second "ship" must be matched by
    // its name and not merely given the latest slot.
    store.add(filled(4, 4, qRgb(9, 9, 9)), "other");
    const PictureId second = store.add(filled(12, 14, qRgb(0, 0, 255)), "ship");
    EXPECT_EQ(second.slot, first.slot);
    EXPECT_FLOAT_EQ(second.width(), 12);
    EXPECT_NE(first, second) << "an id records the size it was given with";
    // The size in an id plays no part in finding the image: `first` still says 30 by 20, yet it
    // finds the 12 by 14 blue one now in its slot.
    EXPECT_EQ(store.image(first).pixel(1, 1), qRgb(0, 0, 255));
}

TEST(PictureStore, FindsNothingForAnIdItDidNotGive) {
    PictureStore store;
    const PictureId ship = store.add(filled(30, 20, qRgb(255, 0, 0)), "ship");
    // Apart from the null id, each case spoils just one part of the good id, its slot or its name,
    // so a lookup that skipped that check would return the ship's image.
    const struct {
        const char* what;
        PictureId id;
    } cases[] = {
        {"none", PictureId{}},
        {"a slot past the last", PictureId{ship.slot + 1, "ship", 30, 20}},
        {"a negative slot", PictureId{-2, "ship", 30, 20}},
        {"a slot kept under another name", PictureId{ship.slot, "shield", 30, 20}},
    };
    for (const auto& c : cases) EXPECT_TRUE(store.image(c.id).isNull()) << c.what;
    EXPECT_FALSE(store.image(ship).isNull());
}

// Moves the process into a temporary folder for the length of each test, because `load` is given
// bare file names.
class PictureStoreLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path().toStdString());
    }
    // Runs before `folder_` is destroyed, so the process has left the folder by the time it is
    // deleted.
    void TearDown() override { std::filesystem::current_path(before_); }
    // BMP keeps these colours exactly, so the tests can compare pixels for equality after loading.
    void write(const QString& name, const QImage& image) { ASSERT_TRUE(image.save(QDir(folder_.path()).filePath(name), "BMP")); }

private:
    QTemporaryDir folder_;
    std::filesystem::path before_;
};

TEST_F(PictureStoreLoading, ReadsTheFileByItsNameLetterCaseAside) {
    write("Ship2a.bmp", filled(40, 50, qRgb(0, 128, 255)));
    PictureStore store;
    const PictureId id = store.load("SHIP2A.BMP");
    // The id carries the name as it was asked for, not as the file is spelt on disk.
    EXPECT_EQ(id.name, "SHIP2A.BMP");
    EXPECT_FLOAT_EQ(id.width(), 40);
    EXPECT_FLOAT_EQ(id.height(), 50);
    EXPECT_EQ(store.image(id).pixel(3, 3), qRgb(0, 128, 255));
}

TEST_F(PictureStoreLoading, AFileThatFailsLeavesWhatWasKeptUnderItsName) {
    write("Ship2a.bmp", filled(40, 50, qRgb(0, 128, 255)));
    PictureStore store;
    const PictureId kept = store.load("Ship2a.bmp");
    std::filesystem::remove("Ship2a.bmp");
    try {
        store.load("Ship2a.bmp");
        // Reached only if `load` does not throw; it records the failure and lets the checks below
        // still run.
        ADD_FAILURE() << "a missing file loaded";
    } catch (const PictureError& error) {
        EXPECT_EQ(error.file(), "Ship2a.bmp");
        EXPECT_EQ(error.reason(), "the file is missing");
    }
    EXPECT_EQ(store.image(kept).pixel(3, 3), qRgb(0, 128, 255));
    EXPECT_EQ(store.image(kept).size(), QSize(40, 50));
}

}  // namespace
}  // namespace korvane
