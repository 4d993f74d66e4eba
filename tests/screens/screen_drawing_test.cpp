/*
 * Renders whole screens into images and reads pixels and resolved fonts back, so the checks see
 * the painted result. The colours to compare with come from each window's own palette, so they
 * follow a change of theme.
 */
#include "tests/support/gui_fixture.h"

#include "screens/caption_frame.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

namespace korvane::testing {
namespace {

using ScreenDrawing = GuiTest;

// Callers use widget coordinates as pixel positions in this image, which holds only at a device
// pixel ratio of 1.
QImage grabbed(QWidget& window) { return window.grab().toImage(); }

TEST_F(ScreenDrawing, TheDialogBorderRunsAlongTheLastColumnAndRow) {
    program_->start();
    program_->openHelp();
    for (QWidget* window : std::initializer_list<QWidget*>{program_->splash(), program_->help()}) {
        ASSERT_NE(window, nullptr);
        const QImage image = grabbed(*window);
        const QRgb shadow = window->palette().color(QPalette::Shadow).rgb();
        const QRgb dark = window->palette().color(QPalette::Dark).rgb();
        const int right = image.width() - 1, bottom = image.height() - 1;
        const std::string name = window->objectName().toStdString();
        for (int y = 0; y <= bottom; ++y) ASSERT_EQ(image.pixel(right, y), shadow) << name << " at y " << y;
        for (int x = 0; x <= right; ++x) ASSERT_EQ(image.pixel(x, bottom), shadow) << name << " at x " << x;
        // The raised edge is two lines deep on its shaded sides.
        for (int y = 1; y < bottom; ++y) ASSERT_EQ(image.pixel(right - 1, y), dark) << name << " at y " << y;
        // The outer line owns the last row and column, so this one stops short of them: in a 300
        // by 200 window it is y 198, x 1 to 298.
        for (int x = 1; x < right; ++x) ASSERT_EQ(image.pixel(x, bottom - 1), dark) << name << " at x " << x;
    }
}

TEST_F(ScreenDrawing, EachSelectionPanelsOutlineEnclosesItsControls) {
    SelectionScreen& selection = openSelection();
    const QImage image = grabbed(selection);
    const QRgb background = selection.palette().color(QPalette::Window).rgb();
    for (const char* name : {"Frame1", "Frame2"}) {
        auto* frame = selection.findChild<CaptionFrame*>(name);
        ASSERT_NE(frame, nullptr) << name;
        // The outline's top: the first drawn pixel down the frame's left edge.
        int top = frame->y();
        while (top < frame->geometry().bottom() && image.pixel(frame->x(), top) == background) ++top;
        // The scan stops at the frame's bottom if it meets nothing; a second look at mid-width
        // tells a line from a stray mark.
        EXPECT_NE(image.pixel(frame->x() + frame->width() / 2, top), background) << name << ": no top line";
        // Direct children only, as y() counts from the parent: with the frame at 40 and its
        // outline at 46, a control at y 4 lands on 44 and fails.
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(top, frame->y() + control->y()) << name << ": above the outline: " << control->objectName().toStdString();
    }
}

TEST_F(ScreenDrawing, TheBattleScreenWritesInTheSameFaceAsTheOtherScreens) {
    const std::string face = QFontInfo(openSelection().font()).family().toStdString();
    const std::string expected = QFontDatabase::hasFamily("MS Sans Serif") ? "MS Sans Serif" : "Liberation Sans";
    EXPECT_EQ(face, expected);
    // The first face is already copied into a string, because the round's set-up closes the
    // selection screen.
    BattleScreen& battle = play();
    const QFontInfo info(battle.font());
    EXPECT_EQ(info.family().toStdString(), expected);
    EXPECT_TRUE(info.bold());
    EXPECT_DOUBLE_EQ(battle.font().pointSizeF(), 8.25);
}

}  // namespace
}  // namespace korvane::testing
