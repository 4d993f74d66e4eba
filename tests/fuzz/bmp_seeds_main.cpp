// korvane_bmp_seeds FOLDER: writes small, good BMPs of every depth the game can meet, as
// the starting corpus of the picture loader's fuzzer.
#include <QImage>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvane_bmp_seeds FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB888,
                                      QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB16};
    const QSize sizes[] = {{1, 1}, {7, 5}, {33, 2}};
    int written = 0;
    for (QImage::Format format : formats)
        for (QSize size : sizes) {
            QImage image(size, QImage::Format_RGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 40, y * 50, (x + y) * 20));
            image = image.convertToFormat(format);
            const QString name = QString("%1/seed-%2.bmp").arg(folder).arg(written++);
            if (!image.save(name, "BMP")) {
                std::fprintf(stderr, "cannot write %s\n", name.toLocal8Bit().constData());
                return 1;
            }
        }
    return 0;
}
