#pragma once
#include <string>

namespace korvane {

// A picture as the rules hold it: which of the screens' pictures it is, the name it was
// loaded under and the size the rules lay their objects out by. The pixels stay with the
// screens, which look them up by the slot; copying one copies a name and three numbers.
struct PictureId {
    int slot = -1;  // none: an empty picture object
    std::string name;
    int pixelWidth = 0, pixelHeight = 0;

    bool isNull() const { return slot < 0; }
    float width() const { return static_cast<float>(pixelWidth); }
    float height() const { return static_cast<float>(pixelHeight); }
    friend bool operator==(const PictureId&, const PictureId&) = default;
};

}  // namespace korvane
