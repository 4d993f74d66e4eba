/*
 * Turns a seeded generator into key flips and round choices. Where both draw from the same
 * generator, the number and order of draws decide all that follows, so an added or moved draw
 * gives another game for the same seed.
 */
#include "tests/play/random_keys.h"

#include "battle/controls.h"

namespace korvane::testing {

namespace {
constexpr int kGameKeys[] = {vk::Z, vk::X, vk::C, vk::F, vk::G, vk::Left, vk::Right, vk::Up, vk::Down, vk::End};
constexpr double kChangesPerTick = 0.2;
}  // namespace

void RandomKeys::step(GameState& game, int tick, std::vector<KeyChange>* record) {
    std::uniform_real_distribution<double> chance(0, 1);
    // Each pass has a 0.2 chance, so 80% of ticks change nothing, 16% make one change and 4% two
    // or more.
    while (chance(random_) < kChangesPerTick) {
        const int code = chance(random_) < 0.5
                             ? kGameKeys[std::uniform_int_distribution<int>(0, std::size(kGameKeys) - 1)(random_)]
                             : std::uniform_int_distribution<int>(0, 255)(random_);
        double& key = game.Keys[static_cast<std::size_t>(code)];
        key = key == 0 ? 1 : 0;
        if (record) record->push_back({tick, code, key == 1});
    }
}

namespace {
int randomAvailable(const GameRunner& game, Side side, std::mt19937_64& random) {
    std::vector<int> entries;
    for (int e = 0; e <= 1; ++e)
        if (game.available(side, e)) entries.push_back(e);
    // With no ship left the list is empty and at() throws, so callers check sideWithoutShips()
    // before asking for a setup.
    return entries.at(std::uniform_int_distribution<std::size_t>(0, entries.size() - 1)(random));
}
}  // namespace

RoundSetup randomRoundSetup(const GameRunner& game, std::mt19937_64& random) {
    RoundSetup setup;
    setup.entry1 = randomAvailable(game, Side::One, random);
    setup.entry2 = randomAvailable(game, Side::Two, random);
    setup.computer = std::bernoulli_distribution(0.5)(random);
    return setup;
}

}  // namespace korvane::testing
