// A recorded game holds everything that made it: played again from its written record, in
// a world of its own, it ends exactly as it ended when it was played.
#include "tests/play/recorded_game.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvane::testing {
namespace {

TEST(Replay, AGamePlayedAgainFromItsWrittenRecordEndsAsItDid) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        std::string ending;
        const RecordedGame recorded = recordRandomGame(seed, 20000, &ending);
        std::stringstream file;
        recorded.write(file);
        EXPECT_EQ(replayEnding(RecordedGame::read(file), 20000), ending) << "seed " << seed;
    }
}

TEST(Replay, AMalformedRecordIsRefused) {
    for (const char* text : {"clock x\n", "round 0\n", "key 3 67 1\n", "round 0 0 0\nkey 3 300 1\n", "flight 1\n"}) {
        std::istringstream file(text);
        EXPECT_THROW(RecordedGame::read(file), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace korvane::testing
