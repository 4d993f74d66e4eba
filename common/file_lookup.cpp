#include "common/file_lookup.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <system_error>

namespace korvane {

std::string foldCase(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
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
    static std::unique_ptr<CaseInsensitiveFolder> cached;
    std::error_code error;
    const auto here = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    if (!cached || cached->folder() != here) cached = std::make_unique<CaseInsensitiveFolder>(here);
    return cached->find(name);
}

}  // namespace korvane
