/*
 * Writes a double as the shortest text that reads back as the same value; infinities and NaN
 * become "0".
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>

namespace korvane {

std::string numberText(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";  // also for -0
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace korvane
