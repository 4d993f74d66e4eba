#pragma once
#include <QBuffer>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace korvane::testing {

// Saves a picture as Qt's own writer encodes it, to the file's native path: on Linux its
// bytes, whether or not they spell valid UTF-8.
inline void saveBmp(const QImage& image, const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) throw std::runtime_error("cannot encode " + file.string());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace korvane::testing
