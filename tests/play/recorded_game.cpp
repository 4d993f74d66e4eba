/*
 * Records a random game, writes and reads it as lines of text, and plays it again to the same
 * ending. Recording and replay both drive a GameRunner through onTick, one drawing key changes and
 * storing them, the other applying stored ones. Both then describe the world with
 * describeEnding(), so two equal texts mean the games agreed. The cut-off is not in the record: a
 * replay needs the one used for recording.
 */
#include "tests/play/recorded_game.h"

#include "tests/play/world_numbers.h"

#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace korvane::testing {

void RecordedGame::write(std::ostream& out) const {
    out << "# A recorded game: the clock that seeds the computer's dice, then for each round the\n"
           "# ships of players 1 and 2 and the computer (1 on), then key code changes by tick of the round.\n";
    char clockText[64];
    // Seventeen significant digits bring a double back exactly when read; fewer could shift the
    // clock and so the computer's dice.
    std::snprintf(clockText, sizeof clockText, "%.17g", clock);
    out << "clock " << clockText << "\n";
    for (const Round& round : rounds) {
        out << "round " << round.setup.entry1 << " " << round.setup.entry2 << " " << (round.setup.computer ? 1 : 0)
            << "\n";
        for (const KeyChange& key : round.keys) out << "key " << key.tick << " " << key.code << " " << key.down << "\n";
    }
}

RecordedGame RecordedGame::read(std::istream& in) {
    RecordedGame game;
    game.rounds.clear();
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        // A record without this line keeps the default clock of 40000.
        if (word == "clock") {
            words >> game.clock;
        } else if (word == "round") {
            Round round;
            int computer = 0;
            words >> round.setup.entry1 >> round.setup.entry2 >> computer;
            round.setup.computer = computer != 0;
            game.rounds.push_back(round);
        } else if (word == "key" && !game.rounds.empty()) {
            KeyChange key{};
            int down = 0;
            words >> key.tick >> key.code >> down;
            key.down = down != 0;
            // The replay uses the code as an index into Keys without a further check, so a value
            // such as 300 must stop here.
            if (key.code < 0 || key.code > 255) words.setstate(std::ios::failbit);
            game.rounds.back().keys.push_back(key);
        } else {
            words.setstate(std::ios::failbit);
        }
        // One test serves every kind of line: a missing or non-numeric word sets the fail state by
        // itself, as in "round 0", and the branches above set it for the rest.
        if (words.fail()) throw std::runtime_error("not a line of a recorded game: " + line);
    }
    return game;
}

namespace {

// The fractional figures are printed with 17 digits, so a difference in the last bit of a double
// still shows when endings are compared.
std::string figures(const PlayerState& p) {
    char text[256];
    std::snprintf(text, sizeof text, "ship %g Hull %.17g Shield %.17g ShieldMax %.17g Heat %.17g Missiles %g",
                  p.ShipIdx, p.Hull, p.Shield, p.ShieldMax, p.Heat, p.Missiles);
    return text;
}

std::string flags(const std::array<double, 26>& lost) {
    std::string text;
    for (int e = 0; e <= 1; ++e) text += " " + std::to_string(static_cast<int>(lost[static_cast<std::size_t>(e)]));
    return text;
}

// The main figures in words, then digests of every number and of every sound and screen change.
std::string describeEnding(GameRunner& game, std::size_t rounds, int cutOff) {
    const World& w = game.world();
    const ScriptHost& h = game.host();
    // Sounds go in first, then screen changes, each in the order they happened. How the two
    // interleaved is not part of the digest.
    Fnv1a events;
    for (const std::string& sound : h.sounds) events.add(sound);
    for (const std::string& change : h.screenEvents) events.add(change);
    char digests[128];
    std::snprintf(digests, sizeof digests, "numbers %016llx\nsounds and screens %016llx\n",
                  static_cast<unsigned long long>(numbersHash(w)), static_cast<unsigned long long>(events.value()));
    std::ostringstream out;
    out << "rounds " << rounds << ", cut off " << cutOff << "\n"
        << "ticks " << h.ticks << "\n"
        << "player 1 " << figures(w.players[0]) << "\n"
        << "player 2 " << figures(w.players[1]) << "\n"
        << "lost by player 1" << flags(w.game.Lost1) << "\n"
        << "lost by player 2" << flags(w.game.Lost2) << "\n"
        << "sounds " << h.sounds.size() << "\n"
        << digests;
    return out.str();
}

}  // namespace

std::string replayEnding(const RecordedGame& record, int cutOffTicks) {
    GameRunner game(record.clock, cutOffTicks);
    std::multimap<int, KeyChange> due;
    game.onTick = [&](int tick) {
        // A multimap keeps equal keys in insertion order, so a key code that changes twice in one
        // tick ends as it did when recorded.
        const auto [first, last] = due.equal_range(tick);
        for (auto it = first; it != last; ++it)
            game.world().game.Keys[static_cast<std::size_t>(it->second.code)] = it->second.down ? 1 : 0;
    };
    int cutOff = 0;
    for (const RecordedGame::Round& round : record.rounds) {
        // Ticks count from 1 again in each round, so changes left over from the last round would
        // be applied a second time.
        due.clear();
        for (const KeyChange& key : round.keys) due.emplace(key.tick, key);
        cutOff += game.play(round.setup).cutOff ? 1 : 0;
    }

    return describeEnding(game, record.rounds.size(), cutOff);
}

RecordedGame recordRandomGame(std::uint64_t seed, int cutOffTicks, std::string* ending) {
    RecordedGame record;
    record.clock = 30000.0 + static_cast<double>(seed) * 1.234;
    GameRunner game(record.clock, cutOffTicks);
    RandomKeys keys(seed);
    // Set anew for each round before play() starts, since the hook writes through it during the
    // round.
    std::vector<KeyChange>* changes = nullptr;
    game.onTick = [&](int tick) { keys.step(game.world().game, tick, changes); };
    int cutOff = 0;
    while (!game.sideWithoutShips() && cutOff == 0) {
        const RoundSetup setup = randomRoundSetup(game, keys.random());
        record.rounds.push_back({setup, {}});
        // Taken after push_back, which may move the rounds and leave an earlier pointer dangling.
        // The vector must not grow again until play() returns.
        changes = &record.rounds.back().keys;
        cutOff += game.play(setup).cutOff ? 1 : 0;
    }
    // Described from the live game, not from the record, so that a replay has something
    // independent to be compared with.
    if (ending) *ending = describeEnding(game, record.rounds.size(), cutOff);
    return record;
}

}  // namespace korvane::testing
