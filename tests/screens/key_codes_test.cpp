/*
 * Checks VirtualKeyFromQt from both sides: Qt codes that must turn into given virtual-key numbers,
 * and codes that must give -1 because they have none.
 */
#include "screens/key_codes.h"

#include <Qt>

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(KeyCodes, TheGamesKeysMapToTheirVirtualKeyCodes) {
    const struct {
        int qt, virtualKey;
    } cases[] = {{Qt::Key_A, 65},      {Qt::Key_C, 67},        {Qt::Key_F, 70},     {Qt::Key_G, 71},
                 {Qt::Key_X, 88},      {Qt::Key_Z, 90},        {Qt::Key_0, 48},     {Qt::Key_9, 57},
                 {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
                 {Qt::Key_End, 35},    {Qt::Key_Home, 36},     {Qt::Key_Space, 32}, {Qt::Key_Return, 13},
                 {Qt::Key_Escape, 27}, {Qt::Key_Tab, 9},       {Qt::Key_Backspace, 8}, {Qt::Key_Shift, 16},
                 {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},     {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
                 {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_F1, 112},   {Qt::Key_F12, 123}};
    // A failure prints Qt's code in hexadecimal, where the non-character keys are easy to tell:
    // they start at 0x01000000.
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromQt(c.qt), c.virtualKey) << std::hex << c.qt;
}

// Key_Dollar is 36, which would act as Home. 0x61 is a lower-case letter's code, while Qt's Key_A
// is 0x41, and -5 covers negative input.
TEST(KeyCodes, KeysWithoutAVirtualKeyCodeAreNotPassedThrough) {
    // Qt's codes of these are 35 and 37 to 40: End and the arrow keys, were they passed on.
    for (int qt : {int(Qt::Key_NumberSign), int(Qt::Key_Percent), int(Qt::Key_Ampersand), int(Qt::Key_Apostrophe),
                   int(Qt::Key_ParenLeft), int(Qt::Key_Dollar), int(Qt::Key_Enter), int(Qt::Key_unknown), 0x61, -5})
        EXPECT_EQ(VirtualKeyFromQt(qt), -1) << std::hex << qt;
}

}  // namespace
}  // namespace korvane
