/*
 * Turns a file name into a sound number by finding, reading and checking the file once, then keeps
 * the answer so that later plays skip the disk.
 */
#include "sound/sound_board.h"

#include "common/file_bytes.h"
#include "common/file_lookup.h"
#include "common/game_sounds.h"
#include "sound/wav_check.h"

namespace korvane {

namespace {
constexpr std::uintmax_t kMaxSoundBytes = 64 * 1024 * 1024;
}  // namespace

int SoundBoard::soundFor(std::string_view fileName) {
    // "Boom.WAV" and "boom.wav" share one key, so they share one sound.
    const std::string key = foldCase(fileName);
    if (const auto known = sounds_.find(key); known != sounds_.end()) return known->second;

    int sound = -1;
    if (const auto path = findInWorkingDir(fileName)) {
        const FileBytes file = readFileBytes(*path, kMaxSoundBytes);
        QByteArray bytes(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
        if (file.ok() && isPlayableWav(bytes)) {
            sound = output_.add(std::move(bytes));
            ++playable_;
        }
    }
    // A failure is stored too, as -1: a file that appears after the first try stays silent.
    sounds_.emplace(key, sound);
    return sound;
}

void SoundBoard::play(std::string_view fileName) {
    if (const int sound = soundFor(fileName); sound >= 0) output_.play(sound);
}

void SoundBoard::preloadGameSounds() {
    for (const char* name : sounds::kAll) soundFor(name);
}

}  // namespace korvane
