/*
 * Runs the generator into a temporary folder on the first call of get() and serves its files from
 * there. Everything hangs on two function statics: the folder, and the object whose initialiser
 * writes into it.
 */
#include "tests/assets/generated_folder.h"

#include "assets/game_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace korvane::testing {

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

const GeneratedFolder& GeneratedFolder::get() {
    // Later calls skip the writing. If it throws, the static stays uninitialised and the next call
    // tries again.
    static const GeneratedFolder generated = [] {
        // This first use also creates the folder's static before the object is complete, so the
        // folder is removed last.
        if (!folder().isValid()) throw std::runtime_error("no temporary folder");
        const QString error = assets::writeAll(folder().filePath("game"), folder().filePath("art/contact_sheet.png"));
        if (!error.isEmpty()) throw std::runtime_error(error.toStdString());
        return GeneratedFolder();
    }();
    return generated;
}

QString GeneratedFolder::gameDir() const { return folder().filePath("game"); }
QString GeneratedFolder::sheetPath() const { return folder().filePath("art/contact_sheet.png"); }

QByteArray GeneratedFolder::file(const QString& name) const {
    // Exact spelling: the game folds case, but we promise these exact names.
    if (!QDir(gameDir()).entryList(QDir::Files).contains(name)) return {};
    QFile f(QDir(gameDir()).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The contact sheet is in art, beside game, so it is not counted.
int GeneratedFolder::fileCount() const { return static_cast<int>(QDir(gameDir()).entryList(QDir::Files).size()); }

}  // namespace korvane::testing
