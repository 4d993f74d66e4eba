/*
 * Translates Qt key codes to Windows virtual-key codes through one table built at compile time.
 * Letters and digits are generated, and the named keys are appended from their own list.
 */
#include "screens/key_codes.h"

#include <Qt>

#include <array>
#include <utility>

namespace korvane {

namespace {

using Entry = std::pair<int, int>;  // Qt key, virtual key

constexpr auto kNamedKeys = std::to_array<Entry>({
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},     {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},      {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},  {Qt::Key_F1, 112},      {Qt::Key_F2, 113},
    {Qt::Key_F3, 114},      {Qt::Key_F4, 115},     {Qt::Key_F5, 116},      {Qt::Key_F6, 117},
    {Qt::Key_F7, 118},      {Qt::Key_F8, 119},     {Qt::Key_F9, 120},      {Qt::Key_F10, 121},
    {Qt::Key_F11, 122},     {Qt::Key_F12, 123},
});

// Letters and digits keep their character codes: A to Z are 65 to 90, 0 to 9 are 48 to 57.
constexpr auto kTable = [] {
    // The size must equal the number of entries written below, here 26 + 10 + 30 = 66. Too small
    // fails to compile; too large would leave {0, 0} entries that match a key code of 0.
    std::array<Entry, 26 + 10 + kNamedKeys.size()> table{};
    std::size_t n = 0;
    for (int i = 0; i < 26; ++i) table[n++] = {Qt::Key_A + i, 'A' + i};
    for (int i = 0; i < 10; ++i) table[n++] = {Qt::Key_0 + i, '0' + i};
    for (const Entry& e : kNamedKeys) table[n++] = e;
    return table;
}();

}  // namespace

// A linear search. Qt::Key_Left gives 37; the keypad's Qt::Key_Enter is not listed, so it gives
// -1.
int VirtualKeyFromQt(int qtKey) {
    for (const auto& [qt, virtualKey] : kTable)
        if (qt == qtKey) return virtualKey;
    return -1;
}

}  // namespace korvane
