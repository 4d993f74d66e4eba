/*
 * Gives a GUI test a folder of its own, filled with plain ship pictures, and a Program inside the
 * test process. SetUp enters that folder before it builds the Program, and TearDown works
 * backwards from there. The helpers drive the screens in order: openSelection first, then play,
 * which clicks on the selection screen and so needs it to exist. The current directory belongs to
 * the whole process, so two uses of the fixture must not overlap.
 */
#include "tests/support/gui_fixture.h"

#include "fleet/catalogue.h"
#include "tests/support/bmp_file.h"

#include <QAbstractButton>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <string>

namespace korvane::testing {

void writeShipPictures(const std::filesystem::path& folder) {
    GameState game;
    Catalogue catalogue;
    fillCatalogue(catalogue, game);
    auto save = [&](const std::string& name, QRgb colour) {
        QImage image(40, 50, QImage::Format_RGB888);
        image.fill(colour);
        // A failed assertion returns from this lambda alone: the failure is recorded under the
        // picture's name and the loops go on to the next one.
        ASSERT_NO_THROW(saveBmp(image, folder / name)) << name;
    };
    for (int entry = 0; entry <= 1; ++entry)
        for (Side side : kBothSides) {
            save(shipPictureName(catalogue, entry, side), qRgb(200, 200, 220));
            save(shieldHitPictureName(catalogue, entry, side), qRgb(0, 255, 255));
            // The bound is inclusive: a frame count of 3 writes frames 0 to 3, four pictures. The
            // damage frames below are counted the same way.
            for (int k = 0; k <= static_cast<int>(catalogue.ShipExFrames[static_cast<std::size_t>(entry)]); ++k)
                save(explosionFrameName(game, catalogue, entry, side, k), qRgb(255, 160, 0));
            for (int k = 0; k <= static_cast<int>(catalogue.ShipDamFrames[static_cast<std::size_t>(entry)]); ++k)
                save(damageFrameName(game, catalogue, entry, side, k), qRgb(150, 150, 160));
        }
}

void GuiTest::SetUp() {
    previousFolder_ = std::filesystem::current_path();
    // A parameterised case is named "Test/Case": a slash in the folder's name would make it two
    // folders, of which only the inner one would be taken away again.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '.');
    // The process number keeps test processes that run side by side out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("korvane-gui-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    writeShipPictures(folder_);
    std::filesystem::current_path(folder_);
    program_ = std::make_unique<Program>();
}

void GuiTest::TearDown() {
    program_.reset();
    // Deferred deletions wait for an event loop to come round, and none runs here, so they are
    // sent by hand while the folder still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Step out before the folder is removed, so the process is not left in a directory that is
    // gone.
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder_);
}

void GuiTest::activate(QWidget* window) {
    window->activateWindow();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Deprecated from Qt 6.5 for activateWindow() alone; kept where it is not.
    QApplication::setActiveWindow(window);
#endif
    QCoreApplication::processEvents();
}

SelectionScreen& GuiTest::openSelection() {
    program_->showSelectionScreen();
    SelectionScreen* selection = program_->selection();
    EXPECT_NE(selection, nullptr);
    activate(selection);
    return *selection;
}

void GuiTest::click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    // The middle of the control: one of 80 x 30 is clicked at (40, 15).
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, control->height() / 2));
}

void GuiTest::click(SelectionCommand command) {
    ASSERT_NE(program_->selection(), nullptr) << controlOf(command).objectName;
    click(program_->selection()->control(command));
}

void GuiTest::click(HelpCommand command) {
    ASSERT_NE(program_->help(), nullptr) << controlOf(command).objectName;
    click(program_->help()->control(command));
}

BattleScreen& GuiTest::play() {
    click(SelectionCommand::Play);
    BattleScreen* battle = program_->battle();
    EXPECT_NE(battle, nullptr);
    activate(battle);
    // qWaitFor handles events while it waits, up to 3000 ms, so the battle can get its ticker
    // going meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([&] { return battle->ticker().running(); }, 3000));
    return *battle;
}

}  // namespace korvane::testing
