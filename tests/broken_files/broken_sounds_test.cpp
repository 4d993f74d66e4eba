// Broken sound files: silence, not a word on standard output or error, and the game goes
// on. In process through the sound board, and with the real program offscreen for the
// start sound; with an audio device when the test is run under with_audio.sh, and without.
#include "common/game_sounds.h"
#include "sound/sound_board.h"
#include "sound/wav_check.h"
#include "tests/broken_files/case_name.h"
#include "tests/broken_files/real_program.h"
#include "tests/broken_files/scratch_folder.h"
#include "tests/broken_files/sound_faults.h"
#include "tests/support/gui_fixture.h"


#include <fstream>

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

// Set by with_audio.sh once its sound server runs: the device must then be found.
bool audioExpected() { return qEnvironmentVariableIsSet("KORVANE_TEST_AUDIO"); }

void writeSound(const fs::path& folder, const std::string& name, const SoundFile& sound) {
    if (!sound.present) return;
    std::ofstream out(folder / name, std::ios::binary);
    out.write(sound.bytes.constData(), sound.bytes.size());
}


std::string soundName(int sound) { return caseName(soundFiles().at(static_cast<std::size_t>(sound)).what); }

class SoundAtPlay : public ::testing::TestWithParam<int> {
protected:
    const SoundFile& sound() const { return soundFiles().at(static_cast<std::size_t>(GetParam())); }
};

TEST_P(SoundAtPlay, OnlyTheGoodFileIsPlayable) {
    EXPECT_EQ(isPlayableWav(sound().bytes), sound().good);
}

TEST_P(SoundAtPlay, TheSoundBoardPlaysItOrStaysSilentWithoutAWord) {
    ScratchFolder folder("sound-" + caseName(sound().what));
    writeSound(folder.path(), "Hit.Wav", sound());
    const fs::path previous = fs::current_path();
    fs::current_path(folder.path());

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    {
        SoundBoard board;
        board.preloadGameSounds();
        if (audioExpected()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return board.counts().deviceOpen; }, 5000))
                << "the test's sound server gives no audio device";
        }
        for (const char* spelling : {"Hit.Wav", "Hit.wav", "hit.WAV"}) {
            board.play(spelling);
            QTest::qWait(100);
        }
        EXPECT_EQ(board.playableFiles(), sound().good ? 1 : 0) << "one sound for every spelling of the name";
        if (sound().good && audioExpected()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return board.counts().plays == 3; }, 3000));
        } else {
            EXPECT_EQ(board.counts().plays, 0u);
        }
        QTest::qWait(300);  // whatever the audio library would say about the file, it says by now
    }
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    fs::current_path(previous);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

INSTANTIATE_TEST_SUITE_P(BrokenSounds, SoundAtPlay, ::testing::Range(0, static_cast<int>(soundFiles().size())),
                         [](const auto& info) { return soundName(info.param); });

// The start sound is played as the splash screen is created: the program goes on to show the
// selection screen, and says nothing.
class StartSound : public ::testing::TestWithParam<int> {};

TEST_P(StartSound, TheProgramGoesOnWithoutAWord) {
    const SoundFile& sound = soundFiles().at(static_cast<std::size_t>(GetParam()));
    ScratchFolder folder("start-sound-" + caseName(sound.what));
    writeShipPictures(folder.path());
    writeSound(folder.path(), "Start.Wav", sound);

    RealProgram game(folder.path());
    ASSERT_TRUE(game.waitForWindow("Form4", 20000))
        << "no selection screen; status " << game.exitCode() << ": " << game.stderrText();
    EXPECT_FALSE(game.waitForExit(kSettling)) << "ended with status " << game.exitCode() << ": " << game.stderrText();
    const std::vector<std::string> said = game.gameOutputLines();
    EXPECT_TRUE(said.empty()) << said.front();
}

const SoundFile& goodSound() {
    for (const SoundFile& sound : soundFiles())
        if (sound.good) return sound;
    throw std::logic_error("no good sound among the cases");
}

// The game reads the sounds it plays and nothing else of its folder, where a player may keep
// any number of other WAV files, large ones too. Counted as the program starts, in process.
TEST(OtherWavFiles, AreNotReadAtStart) {
    for (const bool withGameSounds : {false, true}) {
        SCOPED_TRACE(withGameSounds ? "beside the game's own sounds" : "alone");
        ScratchFolder folder(withGameSounds ? "other-wavs-beside" : "other-wavs-alone");
        writeShipPictures(folder.path());
        for (const char* other : {"Extra.wav", "MUSIC.WAV", "Hit3.wav", "Start2.Wav"})
            writeSound(folder.path(), other, goodSound());
        std::size_t ours = 0;
        if (withGameSounds)
            for (const char* name : sounds::kAll) {
                writeSound(folder.path(), name, goodSound());
                ++ours;
            }
        const fs::path previous = fs::current_path();
        fs::current_path(folder.path());
        {
            Program program;
            EXPECT_EQ(program.sound().playableFiles(), static_cast<int>(ours));
        }
        fs::current_path(previous);
    }
}

INSTANTIATE_TEST_SUITE_P(BrokenSounds, StartSound, ::testing::Range(0, static_cast<int>(soundFiles().size())),
                         [](const auto& info) { return soundName(info.param); });

}  // namespace
}  // namespace korvane::testing
