#pragma once
#include "common/picture_id.h"

#include <QImage>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane {

// The pictures the screens show, each in the slot the rules' PictureId names. A picture is
// kept by its name: loading a name again reads its file again (so a file that has gone bad
// since fails where it would have) and puts what it holds in the same slot, so the game holds
// one image for each file however many rounds read it.
class PictureStore {
public:
    // Keeps an image under a name, in place of any picture of that name.
    PictureId add(QImage image, const std::string& name);
    // Reads a BMP by bare name from the working directory. Throws PictureError when the file is
    // missing or unusable, leaving what the store held under that name as it was.
    PictureId load(std::string_view name);
    // The image an id names: a null image for none, or for an id this store did not give.
    const QImage& image(const PictureId& id) const;

private:
    struct Kept {
        std::string name;
        QImage image;
    };
    std::vector<Kept> kept_;
    std::unordered_map<std::string, int> slotOfName_;
};

// The game's pictures: the one store every screen looks its pictures up in.
PictureStore& gamePictures();
// The rules' picture source in the game: gamePictures().load.
PictureId loadGamePicture(std::string_view name);

}  // namespace korvane
