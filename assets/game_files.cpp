/*
 * Turns the drawn ships and synthesised sounds into named files in memory, then puts them on disk.
 * writeAll draws the ships once and uses them both for the game's files and for the contact sheet.
 * Failures travel upwards as text, an empty one meaning success, and the first failure ends the
 * run.
 */
#include "assets/game_files.h"

#include "assets/bmp_writer.h"
#include "assets/contact_sheet.h"
#include "assets/sounds.h"
#include "assets/synth.h"
#include "assets/wav_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvane::assets {

namespace {

std::string stem(const ShipPictures& s, const char* prefix) { return prefix + s.digit + s.side; }

QString save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Flushing here brings a late write error, such as a full disk, to light while it can still be
    // reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return "cannot write " + path + ": " + file.errorString();
    return {};
}

}  // namespace

std::vector<GameFile> gameFiles(const std::vector<ShipPictures>& ships) {
    std::vector<GameFile> files;
    for (const ShipPictures& s : ships) {
        files.push_back({stem(s, "Ship") + ".bmp", encodeBmp(s.ship)});
        files.push_back({stem(s, "Sh") + ".Bmp", encodeBmp(s.shieldHit)});
        for (std::size_t i = 0; i < s.explosion.size(); ++i)
            files.push_back({stem(s, "Ex") + std::to_string(i + 1) + ".bmp", encodeBmp(s.explosion[i])});
        // Damage stages share the ship's stem and add a number from 1; the whole ship has none,
        // which keeps the names apart.
        for (std::size_t i = 0; i < s.damage.size(); ++i)
            files.push_back({stem(s, "Ship") + std::to_string(i + 1) + ".bmp", encodeBmp(s.damage[i])});
    }
    for (const Sound& sound : synthesiseSounds()) files.push_back({sound.name, encodeWav(sound.samples, kSampleRate)});
    return files;
}

QString writeAll(const QString& gameDir, const QString& sheetPath) {
    const std::vector<ShipPictures> ships = drawShips();
    if (!QDir().mkpath(gameDir)) return "cannot make the folder " + gameDir;
    // Everything is encoded before the first write. After a failure, files already written stay in
    // the folder.
    for (const GameFile& f : gameFiles(ships)) {
        const QString error = save(QDir(gameDir).filePath(QString::fromStdString(f.name)), f.bytes);
        if (!error.isEmpty()) return error;
    }

    if (!QDir().mkpath(QFileInfo(sheetPath).absolutePath())) return "cannot make the folder for " + sheetPath;
    // Encoded in memory first, so a failed encoding leaves an existing sheet untouched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!contactSheet(ships).save(&buffer, "PNG")) return "cannot encode the contact sheet";
    return save(sheetPath, png);
}

}  // namespace korvane::assets
