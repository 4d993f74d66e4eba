#pragma once
#include <QByteArray>

#include <vector>

namespace korvane::testing {

// What a sound file of the game can hold on a player's disk; a missing file has no bytes
// at all. Only the good one may ever be heard, and none may make the game say anything.
struct SoundFile {
    const char* what;
    bool present;
    QByteArray bytes;
    bool good;
};

const std::vector<SoundFile>& soundFiles();

}  // namespace korvane::testing
