// korvane_bmp_seeds FOLDER: writes small, good BMPs of every depth and compression the game
// can meet, as the starting corpus of the picture loader's fuzzer.
#include "assets/bmp_writer.h"

#include <QFile>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

bool writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The codes our encoder never writes: a jump, a row ended early and an early end of the picture.
QByteArray withSkips(QByteArray encoded) {
    const int start = static_cast<unsigned char>(encoded[10]) | static_cast<unsigned char>(encoded[11]) << 8;
    const char stream[] = {2, 1, 0, 2, 1, 1, 0, 0, 3, 2, 0, 1};
    return encoded.left(start) + QByteArray(stream, sizeof stream);
}

}  // namespace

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
    for (int bits : {4, 8})
        for (QSize size : sizes) {
            QImage image(size, QImage::Format_Indexed8);
            image.setColorCount(bits == 4 ? 16 : 40);
            for (int i = 0; i < image.colorCount(); ++i) image.setColor(i, qRgb(i * 6, 255 - i * 6, i * 3));
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)  // a run on the left, varied pixels on the right
                    image.setPixel(x, y, (x < size.width() / 2 ? y : x * 7 + y) % image.colorCount());
            const QByteArray encoded = korvane::assets::encodeRunLengthBmp(image, bits);
            for (const QByteArray& bytes : {encoded, withSkips(encoded)}) {
                const QString name = QString("%1/seed-%2.bmp").arg(folder).arg(written++);
                if (!writeFile(name, bytes)) {
                    std::fprintf(stderr, "cannot write %s\n", name.toLocal8Bit().constData());
                    return 1;
                }
            }
        }
    return 0;
}
