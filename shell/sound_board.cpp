/*
 * play and preloadWorkingDir both go through effectFor, which checks a file at the first request
 * and keeps the outcome in effects_. Without an audio output at construction, both return before
 * touching a file.
 */
#include "shell/sound_board.h"

#include "common/file_lookup.h"
#include "shell/wav_check.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <filesystem>

namespace korvane {

SoundBoard::SoundBoard(QObject* parent) : QObject(parent) {
    hasAudio_ = !QMediaDevices::defaultAudioOutput().isNull();
}

SoundBoard::~SoundBoard() = default;

QSoundEffect* SoundBoard::effectFor(std::string_view fileName) {
    const std::string key = foldCase(fileName);
    if (const auto known = effects_.find(key); known != effects_.end()) return known->second;

    QSoundEffect* effect = nullptr;
    if (const auto path = findInWorkingDir(fileName); path && std::filesystem::is_regular_file(*path)) {
        QFile file(QString::fromStdString(path->string()));
        // The size is tested first, so that a file of 64 MiB or more is never read into memory.
        if (file.size() < 64 * 1024 * 1024 && file.open(QIODevice::ReadOnly) && isPlayableWav(file.readAll())) {
            // The board owns the effect as its QObject parent; the map only points to it.
            effect = new QSoundEffect(this);
            effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path->string())));
        }
    }
    // Failures are stored too, so a file that turns up later under a failed name is not looked for
    // again.
    effects_.emplace(key, effect);
    return effect;
}

void SoundBoard::play(std::string_view fileName) {
    if (!hasAudio_) return;
    if (QSoundEffect* effect = effectFor(fileName)) {
        effect->stop();
        effect->play();
    }
}

void SoundBoard::preloadWorkingDir() {
    if (!hasAudio_) return;
    std::error_code error;
    for (std::filesystem::directory_iterator it(std::filesystem::current_path(error), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (foldCase(name).ends_with(".wav")) effectFor(name);
    }
}

}  // namespace korvane
