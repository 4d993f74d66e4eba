#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane {

// Answers "which file in this folder has this name, letter case aside?" from one
// directory listing. Where two entries differ only in case, the exact spelling wins.
// A miss, or a hit that has gone since, lists the folder again once, so files that appear,
// go or change their letter case later are still found as they are.
class CaseInsensitiveFolder {
public:
    explicit CaseInsensitiveFolder(std::filesystem::path folder);

    std::optional<std::filesystem::path> find(std::string_view name);
    const std::filesystem::path& folder() const { return folder_; }

private:
    void scan();
    std::optional<std::filesystem::path> lookup(std::string_view name) const;

    std::filesystem::path folder_;
    std::unordered_map<std::string, std::vector<std::string>> entriesByFoldedName_;
};

std::string foldCase(std::string_view text);

// Looks a bare file name up in the current working directory, and names the file relative to
// it ("./Name"), so that it opens however long the folder's own path.
std::optional<std::filesystem::path> findInWorkingDir(std::string_view name);

}  // namespace korvane
