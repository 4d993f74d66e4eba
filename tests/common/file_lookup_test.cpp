#include "common/file_lookup.h"
#include "common/int.h"
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

struct ScratchFolder : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("korvane-lookup-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
};

TEST_F(ScratchFolder, FindsNamesWhateverTheirCase) {
    touch("Hit.Wav");
    touch("shHit.Wav");
    CaseInsensitiveFolder folder(dir);
    EXPECT_EQ(folder.find("Hit.wav"), dir / "Hit.Wav");
    EXPECT_EQ(folder.find("HIT.WAV"), dir / "Hit.Wav");
    EXPECT_EQ(folder.find("ShHit.wav"), dir / "shHit.Wav");
    EXPECT_EQ(folder.find("Nope.wav"), std::nullopt);
}

TEST_F(ScratchFolder, TheExactSpellingWinsAmongNamesThatDifferOnlyInCase) {
    touch("Sh2a.Bmp");
    touch("sh2a.bmp");
    CaseInsensitiveFolder folder(dir);
    EXPECT_EQ(folder.find("Sh2a.Bmp"), dir / "Sh2a.Bmp");
    EXPECT_EQ(folder.find("sh2a.bmp"), dir / "sh2a.bmp");
    EXPECT_TRUE(folder.find("SH2A.BMP").has_value());
}

TEST_F(ScratchFolder, AFileThatAppearsLaterIsFoundOnTheNextLookup) {
    CaseInsensitiveFolder folder(dir);
    EXPECT_FALSE(folder.find("Late.bmp"));
    touch("late.BMP");
    EXPECT_EQ(folder.find("Late.bmp"), dir / "late.BMP");
}

TEST(Numbers, IntRoundsTowardsMinusInfinityAndNumbersPrintPlainly) {
    EXPECT_EQ(Int(6.999), 6);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(5), 5);
    for (auto [value, text] : std::vector<std::pair<double, std::string>>{
             {75, "75"}, {7.5, "7.5"}, {0, "0"}, {-0.0, "0"}, {-1, "-1"}, {1500, "1500"}})
        EXPECT_EQ(numberText(value), text);
}

}  // namespace
}  // namespace korvane
