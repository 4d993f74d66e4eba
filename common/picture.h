#pragma once
#include <QImage>

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// A picture as the game's objects hold it: an image (implicitly shared, so handing it
// from one object to another copies no pixels) and the name it was loaded under.
struct Picture {
    QImage image;
    std::string name;

    bool isNull() const { return image.isNull(); }
    float width() const { return static_cast<float>(image.width()); }
    float height() const { return static_cast<float>(image.height()); }

    // A plain picture of the given size, for pictures the game draws itself and for tests.
    static Picture blank(int width, int height, std::string name, QRgb fill = qRgb(0, 0, 0));
    friend bool operator==(const Picture& a, const Picture& b) {
        return a.name == b.name && a.image.cacheKey() == b.image.cacheKey();
    }
};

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

// Checks that bytes hold a complete, decodable BMP of sane size and decodes it.
// Qt decodes a BMP whose pixel data is cut short without complaint (the missing rows
// are uninitialised), so the header's promises are checked against the byte count first.
// Throws PictureError naming `name`.
QImage decodeBmp(const QByteArray& bytes, const std::string& name);

// Loads a BMP by bare name from the working directory, letter case aside.
// Throws PictureError when the file is missing or unusable.
Picture loadPicture(std::string_view name);

// Largest picture the game accepts, in pixels per side; nothing it draws comes near.
inline constexpr int kMaxPictureSide = 8192;

}  // namespace korvane
