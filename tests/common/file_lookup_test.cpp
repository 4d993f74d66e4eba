#include "common/file_lookup.h"
#include "common/int.h"
#include "common/number_text.h"

#include "common/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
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

// File names match by ASCII letter case, whatever the locale: in a Turkish one the C library's
// lower case of 'I' is 'I' itself (its 'i' has a dot above, and no single byte).
TEST(FoldCase, FoldsAsciiLettersOnlyWhateverTheLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "tr_TR.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale << " is missing: scripts/setup.sh makes it";
        for (const auto& [name, folded] : std::vector<std::pair<std::string, std::string>>{
                 {"SHIP2A.BMP", "ship2a.bmp"},
                 {"HIT2.WAV", "hit2.wav"},
                 {"Ex2a7.bmp", "ex2a7.bmp"},
                 {"I", "i"},
                 {"\xC4\xB0.BMP", "\xC4\xB0.bmp"},  // a capital dotted I stays as it is
                 {"\xC3\x89T\xC3\x89.WAV", "\xC3\x89t\xC3\x89.wav"},  // bytes above ASCII are kept
                 {"[@Z`{]", "[@z`{]"},
             })
            EXPECT_EQ(foldCase(name), folded) << "in " << locale;
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(ScratchFolder, NamesInCapitalsAreFoundInATurkishLocale) {
    touch("SHIP2A.BMP");
    touch("SHHIT.WAV");
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr) << "scripts/setup.sh makes the Turkish locale";
    CaseInsensitiveFolder folder(dir);
    EXPECT_EQ(folder.find("Ship2a.bmp"), dir / "SHIP2A.BMP");
    EXPECT_EQ(folder.find("shHit.Wav"), dir / "SHHIT.WAV");
    std::setlocale(LC_ALL, before.c_str());
}

// A working folder deeper than a path can say: made and gone into one name at a time, and
// left the same way, as no absolute path reaches it. The working folder is restored after.
class DeepFolder : public ::testing::Test {
protected:
    static constexpr std::size_t kNameBytes = 200;
    // Goes into a new folder of exactly `pathBytes` bytes of path.
    void enter(std::size_t pathBytes) {
        start_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(start_, 0);
        top_ = fs::temp_directory_path() / ("korvane-deep-" + std::to_string(::getpid()));
        fs::remove_all(top_);
        fs::create_directory(top_);
        ASSERT_EQ(::chdir(top_.c_str()), 0);
        bytes_ = top_.native().size();
        while (bytes_ < pathBytes) {
            const std::size_t left = pathBytes - bytes_ - 1;
            names_.emplace_back(left > kNameBytes + 1 ? kNameBytes : left, 'd');
            ASSERT_EQ(::mkdir(names_.back().c_str(), 0755), 0);
            ASSERT_EQ(::chdir(names_.back().c_str()), 0);
            bytes_ += 1 + names_.back().size();
        }
    }
    // Empties and removes the deep folder, back where the test began; nothing at all unless
    // the test has gone into one (the folder it began in is the test program's own).
    void leave() {
        if (start_ < 0) return;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(".", error)) fs::remove(entry.path(), error);
        for (; !names_.empty(); names_.pop_back()) {
            ASSERT_EQ(::chdir(".."), 0);
            ::rmdir(names_.back().c_str());
        }
        EXPECT_EQ(::fchdir(start_), 0);
        ::close(start_);
        start_ = -1;
        fs::remove_all(top_, error);
    }
    void TearDown() override { leave(); }
    fs::path top_;
    std::size_t bytes_ = 0;
    std::vector<std::string> names_;
    int start_ = -1;
};

TEST_F(DeepFolder, FilesAreFoundAndReadHoweverLongTheWorkingFolderPath) {
    // Just under the limit of a path, and the name added over it; and past the limit itself.
    for (const std::size_t bytes : {std::size_t{3000}, std::size_t{4090}, std::size_t{6000}}) {
        leave();
        enter(bytes);
        ASSERT_EQ(bytes_, bytes);
        SCOPED_TRACE("a working folder of " + std::to_string(bytes_) + " bytes of path");
        std::ofstream("Ship2a.bmp") << "the picture";
        const auto found = findInWorkingDir("SHIP2A.BMP");
        ASSERT_TRUE(found.has_value());
        const FileBytes file = readFileBytes(*found, 100);
        EXPECT_TRUE(file.ok()) << file.reason;
        EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), "the picture");
        EXPECT_EQ(findInWorkingDir("Ex2a7.bmp"), std::nullopt) << "what is not there is missing, nothing else";
    }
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
