#pragma once
#include <string>

namespace korvane {

// A number as the game prints it: plain decimal, no blanks, no leading or trailing zeros
// (75 as "75", 7.5 as "7.5", -1 as "-1").
std::string numberText(double value);

}  // namespace korvane
