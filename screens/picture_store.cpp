/*
 * Keeps pictures by name in numbered slots and hands out ids that find them again.
 */
#include "screens/picture_store.h"

#include "common/picture.h"

namespace korvane {

PictureId PictureStore::add(QImage image, const std::string& name) {
    // A name keeps its first slot: adding it again replaces the image there, so earlier ids show
    // the new picture.
    auto [found, isNew] = slotOfName_.try_emplace(name, static_cast<int>(kept_.size()));
    if (isNew) kept_.push_back({name, QImage()});
    const int slot = found->second;
    // The size is read before the image is moved away.
    const PictureId id{slot, name, image.width(), image.height()};
    kept_[static_cast<std::size_t>(slot)].image = std::move(image);
    return id;
}

PictureId PictureStore::load(std::string_view name) { return add(loadPicture(name), std::string(name)); }

const QImage& PictureStore::image(const PictureId& id) const {
    static const QImage none;
    if (id.slot < 0 || id.slot >= static_cast<int>(kept_.size())) return none;
    const Kept& kept = kept_[static_cast<std::size_t>(id.slot)];
    // An id whose slot holds another name gets the empty image.
    return kept.name == id.name ? kept.image : none;
}

PictureStore& gamePictures() {
    static PictureStore store;
    return store;
}

PictureId loadGamePicture(std::string_view name) { return gamePictures().load(name); }

}  // namespace korvane
