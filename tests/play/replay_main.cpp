// korvane_replay record SEED: writes a game of random play from the seed.
// korvane_replay play FILE: plays a recorded game again and describes how it ended.
#include "tests/play/recorded_game.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {
constexpr int kCutOffTicks = 20000;
}

int main(int argc, char** argv) {
    using namespace korvane::testing;
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "record") {
        recordRandomGame(std::strtoull(argv[2], nullptr, 10), kCutOffTicks).write(std::cout);
        return 0;
    }
    if (mode == "play") {
        std::ifstream file(argv[2]);
        if (!file) {
            std::cerr << "korvane_replay: cannot read " << argv[2] << "\n";
            return 2;
        }
        try {
            std::cout << replayEnding(RecordedGame::read(file), kCutOffTicks);
        } catch (const std::exception& error) {
            std::cerr << "korvane_replay: " << error.what() << "\n";
            return 2;
        }
        return 0;
    }
    std::cerr << "usage: korvane_replay record SEED | korvane_replay play FILE\n";
    return 2;
}
