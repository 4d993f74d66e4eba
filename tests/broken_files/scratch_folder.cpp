/*
 * Gives a case an empty folder under the system's temporary directory and deletes it along with
 * the object.
 */
#include "tests/broken_files/scratch_folder.h"

#include <unistd.h>

namespace korvane::testing {

ScratchFolder::ScratchFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("korvane-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace korvane::testing
