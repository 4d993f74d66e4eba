#pragma once
#include <cmath>

namespace korvane {

// Rounds down to the next whole number, towards minus infinity (so Int(-0.5) is -1).
inline double Int(double x) { return std::floor(x); }

}  // namespace korvane
