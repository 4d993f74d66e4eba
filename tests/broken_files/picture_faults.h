#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// One way a picture file of the game can be broken on a player's disk, and what the
// game must say about it. Each fault turns the good picture `name` in `folder` into
// the broken one.
struct PictureFault {
    const char* what;
    void (*apply)(const std::filesystem::path& folder, const std::string& name);
    // Words the report must hold, or nullptr where the picture still loads.
    const char* reason;
};

const std::vector<PictureFault>& pictureFaults();

// A plain 40 x 50 picture, as every good picture of the tests is.
void writeGoodPicture(const std::filesystem::path& file);
inline constexpr int kGoodWidth = 40, kGoodHeight = 50;

// The name in other letter case: "Ship2a.bmp" becomes "SHIP2A.BMP".
std::string otherCase(const std::string& name);

}  // namespace korvane::testing
