/*
 * Checks readFileBytes against real files: the bytes it returns up to a cap, and the fault and
 * reason it gives when it cannot read. The fixture gives each test a fresh folder and writes the
 * inputs there, while a few cases use system paths under /proc and /dev. The permission test gives
 * up root while it runs, since root passes permission checks.
 */
#include "common/file_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kCap = 1000;

struct FileBytesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id and the test name keep tests apart when they run in parallel. A folder
        // left by an earlier process with the same id is removed first.
        dir = fs::temp_directory_path() / ("korvane-bytes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed before the path is
        // returned.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

std::string text(const FileBytes& file) { return {file.bytes.begin(), file.bytes.end()}; }

TEST_F(FileBytesTest, ReadsAWholeFileByItsBytesUpToTheCap) {
    // Not UTF-8: the name must reach the system as the bytes it is.
    const std::string bytes("BM\0\1", 4);
    EXPECT_EQ(text(readFileBytes(write("caf\xe9.bmp", bytes), kCap)), bytes);
    // Exactly kCap bytes are still accepted; the next test has kCap + 1 refused.
    const FileBytes atTheCap = readFileBytes(write("full.bmp", std::string(kCap, 'x')), kCap);
    EXPECT_TRUE(atTheCap.ok()) << atTheCap.reason;
    EXPECT_EQ(atTheCap.bytes.size(), kCap);
    const FileBytes empty = readFileBytes(write("empty.bmp", ""), kCap);
    EXPECT_TRUE(empty.ok() && empty.bytes.empty()) << empty.reason;
    // It declares no size at all, yet has bytes.
    EXPECT_NE(text(readFileBytes("/proc/self/status", 1 << 20)).find("Pid:"), std::string::npos);
}

TEST_F(FileBytesTest, SaysWhatWentWrong) {
    write("plain", "x");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::path sparse = write("sparse", "");
    // Extends the file to 1001 bytes without writing any, which is enough for a refusal by size.
    fs::resize_file(sparse, kCap + 1);
    struct Case { const char* what; fs::path path; FileFault fault; const char* reason; };
    const std::vector<Case> cases = {
        {"nothing there", dir / "nothing", FileFault::Missing, "the file is missing"},
        {"a file in place of a folder", dir / "plain" / "x", FileFault::Missing, "the file is missing"},
        {"a folder", dir / "folder", FileFault::NotRegularFile, "not a regular file"},
        // Nothing writes to it: a blocking open would never return.
        {"a named pipe", dir / "pipe", FileFault::NotRegularFile, "not a regular file"},
        {"a device", "/dev/zero", FileFault::NotRegularFile, "not a regular file"},
        {"one byte over the cap", sparse, FileFault::TooLarge, "the file is too large"},
        // Its first page is never mapped: reading it fails after a good open.
        {"a file that fails to read", "/proc/self/mem", FileFault::ReadError, "read error: input/output error"},
    };
    for (const Case& c : cases) {
        const FileBytes file = readFileBytes(c.path, kCap);
        EXPECT_EQ(file.fault, c.fault) << c.what;
        EXPECT_EQ(file.reason, c.reason) << c.what;
        EXPECT_TRUE(file.bytes.empty()) << c.what;
    }
}

// Root reads anything: the check runs as nobody for as long as it takes.
class AsNobody {
public:
    // Only the effective user id changes. The real id stays root, which lets the destructor switch
    // back.
    AsNobody() : was_(::geteuid()) {
        if (was_ == 0) changed_ = ::seteuid(65534) == 0;
    }
    ~AsNobody() {
        if (changed_) [[maybe_unused]] int ignored = ::seteuid(was_);
    }
    bool unprivileged() const { return ::geteuid() != 0; }

private:
    uid_t was_;
    bool changed_ = false;
};

TEST_F(FileBytesTest, SaysPermissionDeniedForAFileItMayNotRead) {
    const fs::path locked = write("locked.bmp", "BM");
    fs::permissions(locked, fs::perms::none);
    // The file is written and locked before the switch, under the original id. This object is
    // destroyed before TearDown runs, so the folder is removed under that id again.
    const AsNobody nobody;
    // An ordinary user needs no switch and runs the check as is; the skip is for a process that is
    // still root after trying.
    if (!nobody.unprivileged()) GTEST_SKIP() << "cannot leave root here";
    const FileBytes file = readFileBytes(locked, kCap);
    EXPECT_EQ(file.fault, FileFault::PermissionDenied);
    EXPECT_EQ(file.reason, "permission denied");
}

}  // namespace
}  // namespace korvane
