#include "common/file_lookup.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <system_error>

namespace korvane {

std::string foldCase(std::string_view text) {
    // By ASCII letters only, never by the locale's: in a Turkish locale 'I' is no capital 'i'.
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

CaseInsensitiveFolder::CaseInsensitiveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    scan();
}

void CaseInsensitiveFolder::scan() {
    entriesByFoldedName_.clear();
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        entriesByFoldedName_[foldCase(name)].push_back(name);
    }
}

std::optional<std::filesystem::path> CaseInsensitiveFolder::lookup(std::string_view name) const {
    const auto found = entriesByFoldedName_.find(foldCase(name));
    if (found == entriesByFoldedName_.end()) return std::nullopt;
    const auto& spellings = found->second;
    const auto exact = std::find(spellings.begin(), spellings.end(), name);
    return folder_ / (exact != spellings.end() ? *exact : spellings.front());
}

std::optional<std::filesystem::path> CaseInsensitiveFolder::find(std::string_view name) {
    // The listing may be older than the folder: a file removed or renamed since is looked for anew.
    std::error_code error;
    if (auto hit = lookup(name); hit && std::filesystem::exists(*hit, error)) return hit;
    scan();
    return lookup(name);
}

std::optional<std::filesystem::path> findInWorkingDir(std::string_view name) {
    // The working folder is listed and its files named as ".", never by its absolute path:
    // every folder that can be the working folder then works, however long its path. Its
    // listing is kept while the folder is the same one, unchanged: known by its device and
    // inode (which a folder made after another one was removed may take over) and the time
    // its entries last changed.
    struct Listing {
        dev_t device = 0;
        ino_t inode = 0;
        timespec changed{};
        std::unique_ptr<CaseInsensitiveFolder> folder;
    };
    static Listing cached;
    struct stat here{};
    if (::stat(".", &here) != 0) return std::nullopt;
    if (!cached.folder || here.st_dev != cached.device || here.st_ino != cached.inode ||
        here.st_mtim.tv_sec != cached.changed.tv_sec || here.st_mtim.tv_nsec != cached.changed.tv_nsec)
        cached = {here.st_dev, here.st_ino, here.st_mtim, std::make_unique<CaseInsensitiveFolder>(".")};
    return cached.folder->find(name);
}

}  // namespace korvane
