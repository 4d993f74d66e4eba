/*
 * Steps through a run-length stream by position alone, without producing pixels, and checks that
 * its runs and jumps stay inside the picture. Walker tracks the next byte and the next pixel, and
 * reports the stretches passed over. clearSkippedPixels repeats the walk to zero those stretches
 * in a decoded image; it drops the walk's verdict, so the stream should have passed walkRunLengths
 * first.
 */
#include "common/bmp_runs.h"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {

// The codes that follow a zero count in the stream.
constexpr unsigned char kEndOfLine = 0, kEndOfPicture = 1, kJump = 2;

class Walker {
public:
    Walker(const RunLengthStream& stream, const SkippedPixels& skipped) : s_(stream), skipped_(skipped) {}

    std::string walk() {
        while (y_ < s_.rows) {
            if (!has(2)) return cutShort();
            const unsigned char count = s_.bytes[at_], code = s_.bytes[at_ + 1];
            at_ += 2;
            if (count > 0) {
                if (!advance(count)) return overrun();
            } else if (code == kEndOfLine) {
                skipTo(y_ + 1, 0);
            } else if (code == kEndOfPicture) {
                skipTo(s_.rows, 0);
                return {};
            } else if (code == kJump) {
                if (!has(2)) return cutShort();
                // Offsets are unsigned, so a jump goes only right and up. It is checked before
                // skipTo could report pixels outside the picture.
                const std::int64_t x = x_ + s_.bytes[at_], y = y_ + s_.bytes[at_ + 1];
                at_ += 2;
                if (x >= s_.width || y >= s_.rows) return "a jump in the pixel data leaves the picture";
                skipTo(y, x);
            } else {  // `code` pixels stored as they are, padded to a whole number of 16-bit words
                // Five 4-bit pixels are 20 bits: 3 bytes, padded to 4.
                const std::int64_t bytes = (code * s_.bitsPerPixel + 7) / 8;
                if (!has(bytes + bytes % 2)) return cutShort();
                if (!advance(code)) return overrun();
                at_ += bytes + bytes % 2;
            }
        }
        return {};
    }

private:
    bool has(std::int64_t bytes) const { return at_ + bytes <= s_.size; }
    bool advance(std::int64_t pixels) {
        // Reaching the width exactly is fine, but nothing wraps: another run needs an end-of-line
        // code first.
        if (x_ + pixels > s_.width) return false;
        x_ += pixels;
        return true;
    }
    void skipTo(std::int64_t y, std::int64_t x) {
        // At width 10, an end of line at x 7 in row 0 gives [7, 10); after a full row both ends
        // meet and nothing is reported.
        const std::int64_t from = y_ * s_.width + x_, to = y * s_.width + x;
        if (to > from && skipped_) skipped_(from, to);
        y_ = y;
        x_ = x;
    }
    static std::string cutShort() { return "the pixel data is cut short (its runs end before the picture does)"; }
    static std::string overrun() { return "a run of pixels overruns the end of its row"; }

    const RunLengthStream& s_;
    const SkippedPixels& skipped_;
    std::int64_t at_ = 0, x_ = 0, y_ = 0;
};

}  // namespace

std::string walkRunLengths(const RunLengthStream& stream, const SkippedPixels& skipped) {
    return Walker(stream, skipped).walk();
}

void clearSkippedPixels(QImage& indexed, const RunLengthStream& stream) {
    const std::int64_t width = stream.width, rows = stream.rows;
    walkRunLengths(stream, [&](std::int64_t begin, std::int64_t end) {
        // A stretch can span rows: at width 10, [7, 25) is cleared as 3, 10 and 5 pixels. The
        // image must hold one byte per pixel, even for a 4-bit stream.
        for (std::int64_t at = begin; at < end;) {
            const std::int64_t y = at / width, x = at % width;
            const std::int64_t run = std::min(end - at, width - x);
            // Rows are stored bottom-up in the file, top-down in the image.
            std::memset(indexed.scanLine(static_cast<int>(rows - 1 - y)) + x, 0, static_cast<std::size_t>(run));
            at += run;
        }
    });
}

}  // namespace korvane
