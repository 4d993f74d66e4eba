#include "tests/broken_files/picture_faults.h"

#include "assets/bmp_writer.h"
#include "tests/support/bmp_file.h"

#include <QImage>

#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace korvane::testing {

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Bytes that are nothing in particular, the same on every run.
std::string junk(std::size_t length) {
    std::string bytes(length, '\0');
    std::uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state & 0xff);
    }
    bytes[0] = 'J';  // never the magic of a BMP
    return bytes;
}

// The header of the good picture, promising a size its bytes do not hold.
void declareSize(const fs::path& file, std::uint32_t width, std::uint32_t height) {
    std::string bytes = readAll(file);
    putU32(bytes, 18, width);
    putU32(bytes, 22, height);
    writeAll(file, bytes);
}

void keepFirst(const fs::path& file, std::size_t count) { writeAll(file, readAll(file).substr(0, count)); }

// The good picture again, run-length encoded as a painting program saves it.
std::string runLengthEncoded(const fs::path& file, int bitsPerPixel) {
    const std::string bytes = readAll(file);
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                          static_cast<int>(bytes.size()), "BMP");
    return assets::encodeRunLengthBmp(image.convertToFormat(QImage::Format_Indexed8), bitsPerPixel).toStdString();
}

// The first byte of the pixel data: in a run-length picture, the count of its first run.
std::size_t pixelsStart(const std::string& bytes) {
    std::uint32_t offset = 0;
    for (int i = 3; i >= 0; --i) offset = offset << 8 | static_cast<unsigned char>(bytes.at(10 + i));
    return offset;
}

}  // namespace

// Built on first use: the tests' tables are made before main, in whatever order.
const std::vector<PictureFault>& pictureFaults() {
    static const std::vector<PictureFault> faults = {
        {"missing", [](const fs::path& d, const std::string& n) { fs::remove(d / n); }, "the file is missing"},
        {"empty", [](const fs::path& d, const std::string& n) { writeAll(d / n, ""); }, "the file is empty"},
        {"header only", [](const fs::path& d, const std::string& n) { keepFirst(d / n, 54); },
         "the pixel data is cut short"},
        {"pixel data cut short",
         [](const fs::path& d, const std::string& n) { keepFirst(d / n, fs::file_size(d / n) - kGoodWidth * 3); },
         "the pixel data is cut short"},
        {"junk bytes", [](const fs::path& d, const std::string& n) { writeAll(d / n, junk(6000)); }, "not a BMP file"},
        {"declares 100000 x 100000 pixels",
         [](const fs::path& d, const std::string& n) { declareSize(d / n, 100000, 100000); },
         "the picture is too large"},
        // Within the largest accepted size, but far more than the file holds: refused before
        // anything is allocated for it.
        {"declares 8000 x 8000 pixels in 6 kB",
         [](const fs::path& d, const std::string& n) { declareSize(d / n, 8000, 8000); },
         "the pixel data is cut short"},
        {"a directory in its place",
         [](const fs::path& d, const std::string& n) {
             fs::remove(d / n);
             fs::create_directory(d / n);
         },
         "not a regular file"},
        // A named pipe would block whoever reads it until something writes to it.
        {"a named pipe in its place",
         [](const fs::path& d, const std::string& n) {
             fs::remove(d / n);
             if (mkfifo((d / n).c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe");
         },
         "not a regular file"},
        // Sparse: it takes no room on the disk, and must not be read into memory either.
        {"a 100 MB file", [](const fs::path& d, const std::string& n) { fs::resize_file(d / n, 100 << 20); },
         "the file is too large"},
        {"run-length encoded, 8 bits a pixel",
         [](const fs::path& d, const std::string& n) { writeAll(d / n, runLengthEncoded(d / n, 8)); }, nullptr},
        {"run-length encoded, 4 bits a pixel",
         [](const fs::path& d, const std::string& n) { writeAll(d / n, runLengthEncoded(d / n, 4)); }, nullptr},
        {"run-length encoded and cut short",
         [](const fs::path& d, const std::string& n) {
             const std::string bytes = runLengthEncoded(d / n, 8);
             writeAll(d / n, bytes.substr(0, bytes.size() - 10));
         },
         "the pixel data is cut short"},
        {"run-length encoded with a run past the end of its row",
         [](const fs::path& d, const std::string& n) {
             std::string bytes = runLengthEncoded(d / n, 8);
             bytes.at(pixelsStart(bytes)) = static_cast<char>(255);
             writeAll(d / n, bytes);
         },
         "a run of pixels overruns the end of its row"},
        {"spelt in other letter case",
         [](const fs::path& d, const std::string& n) { fs::rename(d / n, d / otherCase(n)); }, nullptr},
        {"a broken namesake in other letter case beside it",
         [](const fs::path& d, const std::string& n) { writeAll(d / otherCase(n), junk(100)); }, nullptr},
        {"broken, with a good namesake in other letter case beside it",
         [](const fs::path& d, const std::string& n) {
             fs::rename(d / n, d / otherCase(n));
             writeAll(d / n, junk(100));
         },
         "not a BMP file"},
    };
    return faults;
}

void writeGoodPicture(const fs::path& file) {
    QImage image(kGoodWidth, kGoodHeight, QImage::Format_RGB888);
    image.fill(qRgb(200, 200, 220));
    saveBmp(image, file);
}

std::string otherCase(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace korvane::testing
