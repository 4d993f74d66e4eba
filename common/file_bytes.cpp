#include "common/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace korvane {

namespace {

FileBytes refused(FileFault fault, std::string reason) { return FileBytes{{}, fault, std::move(reason)}; }

// The system's own words for anything unforeseen, in the lower case of the game's reports.
std::string systemWords(int error) {
    std::string words = std::generic_category().message(error);
    if (!words.empty() && words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}

FileBytes openFailed(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return refused(FileFault::Missing, "the file is missing");
    case EACCES:
    case EPERM: return refused(FileFault::PermissionDenied, "permission denied");
    case ENXIO: return refused(FileFault::NotRegularFile, "not a regular file");  // a socket
    default: return refused(FileFault::ReadError, "the file cannot be opened: " + systemWords(error));
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileBytes readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // Non-blocking, so that a named pipe in the file's place is refused rather than waited on.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return openFailed(errno);

    struct stat status{};
    if (::fstat(file.get(), &status) != 0) return refused(FileFault::ReadError, "read error: " + systemWords(errno));
    if (!S_ISREG(status.st_mode)) return refused(FileFault::NotRegularFile, "not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        return refused(FileFault::TooLarge, "the file is too large");

    // Read to the end rather than trusting the size: a file may grow or shrink meanwhile, and
    // some (under /proc) declare none at all.
    FileBytes result;
    result.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            if (filled > maxBytes) return refused(FileFault::TooLarge, "the file is too large");
            result.bytes.resize(std::min<std::uintmax_t>(maxBytes + 1, filled * 2 + 4096));
        }
        const ssize_t got = ::read(file.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return refused(FileFault::ReadError, "read error: " + systemWords(errno));
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return refused(FileFault::TooLarge, "the file is too large");
    result.bytes.resize(filled);
    return result;
}

}  // namespace korvane
