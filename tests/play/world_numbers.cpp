/*
 * Builds the readable name of a number and folds a world's numbers into one digest.
 */
#include "tests/play/world_numbers.h"

namespace korvane::testing {

std::string NumberName::text() const {
    std::string t = player ? "player " + std::to_string(player) + " " : "";
    if (*part) t += std::string(part) + (index >= 0 ? " " + std::to_string(index) : "") + ".";
    t += field;
    if (!*part && index >= 0) t += "(" + std::to_string(index) + ")";
    return t;
}

void Fnv1a::add(const void* bytes, std::size_t length) {
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < length; ++i) {
        hash_ ^= b[i];
        hash_ *= 1099511628211ull;
    }
}

std::uint64_t numbersHash(const World& w) {
    Fnv1a hash;
    forEachNumber(w, [&](const NumberName&, double value) { hash.add(value); });
    // The counters are text, which forEachNumber does not visit, so they are added separately.
    for (const StatusPanel& panel : w.screen->panel) hash.add(panel.missileCount);
    return hash.value();
}

}  // namespace korvane::testing
