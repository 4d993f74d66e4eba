// The GUI fixture's scratch folder: made for each case, whatever the case is called, and taken
// away whole after it, so thousands of runs leave nothing behind in the temporary folder.
#include "tests/support/gui_fixture.h"

#include <unistd.h>

extern char** environ;

#include <algorithm>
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

// Folders of an earlier process of the same number may be there already (process numbers come
// round again); only what this use adds counts.
void expectNothingLeftAfterOneUse() {
    const std::vector<fs::path> before = foldersOfThisProcess();
    fs::path made;
    {
        FixtureInUse fixture;
        fixture.SetUp();
        made = fixture.folder_;
        EXPECT_TRUE(fs::is_regular_file(made / "Ship2a.bmp")) << made;
        EXPECT_EQ(fs::current_path(), made);
        fixture.TearDown();
    }
    std::vector<fs::path> added;
    for (const fs::path& folder : foldersOfThisProcess())
        if (std::find(before.begin(), before.end(), folder) == before.end()) added.push_back(folder);
    EXPECT_EQ(added, std::vector<fs::path>{});
    const fs::path underTemporary = *made.lexically_relative(fs::temp_directory_path()).begin();
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / underTemporary)) << underTemporary;
}

TEST(GuiFixture, LeavesNothingBehindForAPlainCase) { expectNothingLeftAfterOneUse(); }

// gtest names these "Instance/Case/Parameter": slashes in the case's name.
class GuiFixtureParameterised : public ::testing::TestWithParam<int> {};
TEST_P(GuiFixtureParameterised, LeavesNothingBehind) { expectNothingLeftAfterOneUse(); }
INSTANTIATE_TEST_SUITE_P(Named, GuiFixtureParameterised, ::testing::Values(1, 2),
                         [](const auto& info) { return "case_" + std::to_string(info.param); });

// A Program starts threads of its own (the pad starter, the sound thread) that read the
// environment; the program's main() settles it first. A Program that wrote it while those ran
// could move it from under them: seen as a rare crash in getenv on the pad starter.
std::vector<std::string> environment() {
    std::vector<std::string> all;
    for (char** entry = environ; *entry; ++entry) all.emplace_back(*entry);
    return all;
}

TEST(GuiMain, SettlesTheEnvironmentBeforeAProgramStartsItsThreads) {
    const std::vector<std::string> before = environment();
    char** const array = environ;
    {
        FixtureInUse fixture;
        fixture.SetUp();
        std::vector<std::string> written;
        for (const std::string& entry : environment())
            if (std::find(before.begin(), before.end(), entry) == before.end()) written.push_back(entry);
        EXPECT_EQ(written, std::vector<std::string>{});
        EXPECT_EQ(environ, array) << "the environment was moved as the program started";
        fixture.TearDown();
    }
}

}  // namespace
}  // namespace korvane::testing
