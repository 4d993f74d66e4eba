#pragma once
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

// Pixels a run-length stream leaves unwritten, as ranges of pixel numbers counted from the
// bottom-left corner along each row, as the stream goes: [begin, end).
struct SkippedPixels {
    std::int64_t begin, end;
};

// What a walk through a BMP's run-length stream (4 or 8 bits a pixel) found, before anything
// decodes it: a fault in words, or the pixels its end-of-line, jump and end-of-picture codes skip.
struct RunLengthWalk {
    std::string fault;
    std::vector<SkippedPixels> skipped;
};

// `stream` is every byte from the start of the pixel data to the end of the file. Refused: a
// stream that runs out before it ends (cut short), a run past the end of its row, a jump out of
// the picture. The stream ends at its end-of-picture code, or once its last row has ended.
RunLengthWalk walkRunLengths(const unsigned char* stream, std::int64_t size, std::int64_t width, std::int64_t rows,
                             int bitsPerPixel);

// Qt's decoder leaves the pixels a stream skips as it found the memory; they are the
// picture's first colour, as painting programs mean them.
void clearSkippedPixels(QImage& indexed, const std::vector<SkippedPixels>& skipped);

}  // namespace korvane
