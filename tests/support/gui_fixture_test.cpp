// The GUI fixture's scratch folder: made for each case, whatever the case is called, and taken
// away whole after it, so thousands of runs leave nothing behind in the temporary folder.
#include "tests/support/gui_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

// The fixture driven by hand, inside a case of the name under test.
class FixtureInUse : public GuiTest {
public:
    void TestBody() override {}
    using GuiTest::folder_;
    using GuiTest::SetUp;
    using GuiTest::TearDown;
};

std::vector<fs::path> foldersOfThisProcess() {
    const std::string prefix = "korvane-gui-" + std::to_string(::getpid()) + "-";
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    return found;
}

void expectNothingLeftAfterOneUse() {
    ASSERT_TRUE(foldersOfThisProcess().empty());
    {
        FixtureInUse fixture;
        fixture.SetUp();
        EXPECT_TRUE(fs::is_regular_file(fixture.folder_ / "Ship2a.bmp")) << fixture.folder_;
        EXPECT_EQ(fs::current_path(), fixture.folder_);
        fixture.TearDown();
    }
    EXPECT_EQ(foldersOfThisProcess(), std::vector<fs::path>{});
}

TEST(GuiFixture, LeavesNothingBehindForAPlainCase) { expectNothingLeftAfterOneUse(); }

// gtest names these "Instance/Case/Parameter": slashes in the case's name.
class GuiFixtureParameterised : public ::testing::TestWithParam<int> {};
TEST_P(GuiFixtureParameterised, LeavesNothingBehind) { expectNothingLeftAfterOneUse(); }
INSTANTIATE_TEST_SUITE_P(Named, GuiFixtureParameterised, ::testing::Values(1, 2),
                         [](const auto& info) { return "case_" + std::to_string(info.param); });

}  // namespace
}  // namespace korvane::testing
