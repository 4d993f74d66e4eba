#pragma once
#include <QImage>
#include <QtGlobal>

namespace korvane {

// The picture turned top to bottom, as player 2's ship and missiles fly: nose down. Qt 6.9
// renamed the call and deprecated the old name, which the Qt 6.4 to 6.8 builds still need.
inline QImage upsideDown(const QImage& image) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    return image.flipped(Qt::Vertical);
#else
    return image.mirrored(false, true);
#endif
}

}  // namespace korvane
