#include "common/builtin_art.h"

// Placeholder pictures until the real ones are drawn.
namespace korvane::art {

QImage starField() {
    QImage image(839, 600, QImage::Format_Mono);
    image.fill(0);
    return image;
}
QImage missile() {
    QImage image(10, 20, QImage::Format_RGB32);
    image.fill(qRgb(192, 192, 192));
    return image;
}
QImage shuttleIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(qRgb(255, 255, 255));
    return image;
}
QImage helpIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(qRgb(0, 0, 128));
    return image;
}
QImage computerIcon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(qRgb(192, 192, 192));
    return image;
}

}  // namespace korvane::art
