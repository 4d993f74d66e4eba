#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane {

// Why a file could not be read whole.
enum class FileFault { None, Missing, NotRegularFile, TooLarge, PermissionDenied, ReadError };

// A whole file in memory, or what went wrong. `reason` is the wording the game's reports use
// ("the file is missing", "permission denied", ...) and is empty when the file was read.
struct FileBytes {
    std::vector<char> bytes;
    FileFault fault = FileFault::None;
    std::string reason;

    bool ok() const { return fault == FileFault::None; }
};

// Reads a file by its native path (on Linux, its bytes as they are, whatever their encoding)
// without ever blocking on a pipe or a device, and refuses one over `maxBytes` before reading it.
FileBytes readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace korvane
