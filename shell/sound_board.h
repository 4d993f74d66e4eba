#pragma once
#include <QObject>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class QSoundEffect;

namespace korvane {

// Plays the game's WAV effects by bare file name from the working directory, letter
// case aside. One effect per file, loaded once and reused; playing an effect that is
// still playing starts it again. A file that is missing or unplayable is silence, and
// so is a machine without an audio device: nothing is ever reported.
class SoundBoard : public QObject {
public:
    explicit SoundBoard(QObject* parent = nullptr);
    ~SoundBoard() override;

    void play(std::string_view fileName);
    // Loads every WAV of the working directory now, so the first play of each is instant.
    void preloadWorkingDir();

private:
    QSoundEffect* effectFor(std::string_view fileName);

    bool hasAudio_ = false;
    // nullptr marks a name already found unplayable.
    std::unordered_map<std::string, QSoundEffect*> effects_;
};

}  // namespace korvane
