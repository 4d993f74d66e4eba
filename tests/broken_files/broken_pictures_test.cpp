// Broken picture files, each in a working directory whose other pictures are good: the
// game either loads the picture or ends with status 1 and one line naming the file and
// the reason. Never a crash, never a huge allocation.
#include "screens/picture_store.h"
#include "tests/broken_files/case_name.h"
#include "tests/broken_files/picture_faults.h"
#include "tests/broken_files/real_program.h"
#include "tests/broken_files/scratch_folder.h"
#include "tests/support/gui_fixture.h"

#include <sys/resource.h>

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

std::string reportLine(const std::string& file, const char* reason) {
    return "korvane: Cannot load the picture " + file + ": " + reason;
}

long peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The pictures Play! loads: one of each kind, of both players and both ships.
struct PlaySlot {
    const char* file;
    int entry2;  // player 2's ship
    const PictureId& (*in)(const BattleModel& m);
};
const PlaySlot kSlots[] = {
    {"Sh2a.Bmp", 0, [](const BattleModel& m) -> const PictureId& { return m.shieldHit[0]; }},
    {"Ex2b10.bmp", 0, [](const BattleModel& m) -> const PictureId& { return m.explosion[1][9]; }},
    {"Ship1b6.bmp", 1, [](const BattleModel& m) -> const PictureId& { return m.damage[1][5]; }},
};

// The folder is broken before the game starts, or while it runs, after the selection
// screen has listed the folder for its own pictures.
class PictureAtPlay : public GuiTest, public ::testing::WithParamInterface<std::tuple<int, int, bool>> {
protected:
    const PictureFault& fault() const { return pictureFaults().at(static_cast<std::size_t>(std::get<0>(GetParam()))); }
    const PlaySlot& slot() const { return kSlots[std::get<1>(GetParam())]; }
    bool whileRunning() const { return std::get<2>(GetParam()); }
};

TEST_P(PictureAtPlay, LoadsOrEndsTheProgramWithAReport) {
    if (!whileRunning()) fault().apply(folder_, slot().file);
    openSelection();
    if (slot().entry2 == 1) click(SelectionCommand::Next2);  // player 2's Next
    ASSERT_FALSE(program_->ending());
    if (whileRunning()) fault().apply(folder_, slot().file);

    ::testing::internal::CaptureStderr();
    click(SelectionCommand::Play);
    const std::string err = ::testing::internal::GetCapturedStderr();

    if (fault().reason) {
        EXPECT_TRUE(program_->ending());
        EXPECT_EQ(err.rfind(reportLine(slot().file, fault().reason), 0), 0u) << err;
        EXPECT_TRUE(err.ends_with(".\n")) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    } else {
        EXPECT_FALSE(program_->ending()) << err;
        EXPECT_EQ(err, "");
        ASSERT_NE(program_->battle(), nullptr);
        const PictureId& loaded = slot().in(program_->world().model());
        EXPECT_EQ(loaded.name, slot().file);
        EXPECT_EQ(gamePictures().image(loaded).width(), kGoodWidth);
        EXPECT_EQ(gamePictures().image(loaded).height(), kGoodHeight);
    }
    EXPECT_LT(peakMemoryMiB(), 1024);
}


std::string faultName(int fault) { return caseName(pictureFaults().at(static_cast<std::size_t>(fault)).what); }

INSTANTIATE_TEST_SUITE_P(
    BrokenPictures, PictureAtPlay,
    ::testing::Combine(::testing::Range(0, static_cast<int>(pictureFaults().size())), ::testing::Range(0, 3),
                       ::testing::Bool()),
    [](const auto& info) {
        std::string file = kSlots[std::get<1>(info.param)].file;
        std::erase(file, '.');
        return faultName(std::get<0>(info.param)) + "_" + file +
               (std::get<2>(info.param) ? "_whileRunning" : "_beforeStart");
    });

// The selection screen is created again after every round, and loads the ships' pictures
// again: a picture broken while the round was played ends the program there.
class PictureAfterARound : public GuiTest, public ::testing::WithParamInterface<int> {};

TEST_P(PictureAfterARound, LoadsOrEndsTheProgramWithAReport) {
    const PictureFault& fault = pictureFaults().at(static_cast<std::size_t>(GetParam()));
    openSelection();
    play();
    fault.apply(folder_, "Ship2b.bmp");
    ::testing::internal::CaptureStderr();
    program_->world().P1state().Hull = 0;
    const bool settled = QTest::qWaitFor([&] { return program_->ending() || program_->selection(); }, 10000);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(settled) << "the round did not end";
    if (fault.reason) {
        EXPECT_TRUE(program_->ending());
        EXPECT_EQ(err.rfind(reportLine("Ship2b.bmp", fault.reason), 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
        EXPECT_FALSE(program_->ending()) << err;
        EXPECT_EQ(err.find("korvane:"), std::string::npos) << err;  // the offscreen platform may speak
        ASSERT_NE(program_->selection(), nullptr);
        EXPECT_EQ(gamePictures().image(program_->selection()->choicePicture(Side::Two)).width(), kGoodWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(BrokenPictures, PictureAfterARound,
                         ::testing::Range(0, static_cast<int>(pictureFaults().size())),
                         [](const auto& info) { return faultName(info.param); });

// The ship picture of entry 0 is loaded when the selection screen is created, as the splash
// screen gives way: the real program, offscreen. A picture it loads is seen loaded when the
// selection screen is shown; a program that hangs on its way there fails.
class PictureAtStart : public ::testing::TestWithParam<int> {};

TEST_P(PictureAtStart, LoadsOrEndsTheProgramWithStatusOne) {
    const PictureFault& fault = pictureFaults().at(static_cast<std::size_t>(GetParam()));
    ScratchFolder folder("start-" + std::to_string(GetParam()));
    writeShipPictures(folder.path());
    fault.apply(folder.path(), "Ship2a.bmp");

    RealProgram game(folder.path());
    if (fault.reason) {
        ASSERT_TRUE(game.waitForExit(20000)) << "still running";
        EXPECT_TRUE(game.exitedNormally()) << "crashed";
        EXPECT_EQ(game.exitCode(), 1);
        const std::vector<std::string> ours = game.stderrLinesStartingWith("korvane: ");
        ASSERT_EQ(ours.size(), 1u) << game.stderrText();
        EXPECT_EQ(ours[0].rfind(reportLine("Ship2a.bmp", fault.reason), 0), 0u) << ours[0];
    } else {
        ASSERT_TRUE(game.waitForWindow("Form4", 20000)) << "no selection screen: " << game.stderrText();
        EXPECT_FALSE(game.waitForExit(kSettling)) << game.stderrText();
        EXPECT_TRUE(game.stderrLinesStartingWith("korvane: ").empty()) << game.stderrText();
    }
}

INSTANTIATE_TEST_SUITE_P(BrokenPictures, PictureAtStart,
                         ::testing::Range(0, static_cast<int>(pictureFaults().size())),
                         [](const auto& info) { return faultName(info.param); });

// A folder named in Latin-1, as an older system or a copy from one leaves it: its name is no
// valid UTF-8, and the pictures in it load all the same.
TEST(PicturesInAFolderNotNamedInUtf8, LoadInTheRealProgram) {
    ScratchFolder folder("latin1_\xe9t\xe9");
    writeShipPictures(folder.path());
    RealProgram game(folder.path());
    ASSERT_TRUE(game.waitForWindow("Form4", 20000)) << "no selection screen: " << game.stderrText();
    EXPECT_FALSE(game.waitForExit(kSettling)) << game.stderrText();
    EXPECT_TRUE(game.stderrLinesStartingWith("korvane: ").empty()) << game.stderrText();
}

}  // namespace
}  // namespace korvane::testing
