#pragma once
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

namespace korvane {

// A BMP's run-length stream (4 or 8 bits a pixel): `bytes` is every byte from the start of
// the pixel data to the end of the file.
struct RunLengthStream {
    const unsigned char* bytes;
    std::int64_t size;
    std::int64_t width, rows;
    int bitsPerPixel;
};

// Pixels numbered from the bottom-left corner along each row, as the stream goes: [begin, end).
using SkippedPixels = std::function<void(std::int64_t begin, std::int64_t end)>;

// Walks the stream as a decoder will, before anything decodes it, and says what is wrong with
// it, or nothing. Refused: a stream that runs out before it ends (cut short), a run past the
// end of its row, a jump out of the picture. It ends at its end-of-picture code, or once its
// last row has ended. `skipped` hears of the pixels its end-of-line, jump and end-of-picture
// codes pass over.
std::string walkRunLengths(const RunLengthStream& stream, const SkippedPixels& skipped = {});

// Qt's decoder leaves the pixels a sound stream skips as it found the memory; they are the
// picture's first colour, as painting programs mean them.
void clearSkippedPixels(QImage& indexed, const RunLengthStream& stream);

}  // namespace korvane
