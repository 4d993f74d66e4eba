#pragma once
#include <stdexcept>
#include <string>

namespace korvane {

// A picture file that could not be loaded: names the file and the reason.
class PictureError : public std::runtime_error {
public:
    PictureError(std::string file, std::string reason);
    const std::string& file() const { return file_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    std::string reason_;
};

}  // namespace korvane
