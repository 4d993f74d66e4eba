#include "common/bmp_runs.h"

#include <algorithm>
#include <cstring>

namespace korvane {

namespace {

// The codes that follow a zero count in the stream.
constexpr unsigned char kEndOfLine = 0, kEndOfPicture = 1, kJump = 2;

class Walker {
public:
    Walker(const unsigned char* stream, std::int64_t size, std::int64_t width, std::int64_t rows, int bitsPerPixel)
        : stream_(stream), size_(size), width_(width), rows_(rows), bitsPerPixel_(bitsPerPixel) {}

    RunLengthWalk walk() {
        while (y_ < rows_) {
            if (!has(2)) return cutShort();
            const unsigned char count = stream_[at_], code = stream_[at_ + 1];
            at_ += 2;
            if (count > 0) {
                if (!advance(count)) return overrun();
            } else if (code == kEndOfLine) {
                skipTo(y_ + 1, 0);
            } else if (code == kEndOfPicture) {
                skipTo(rows_, 0);
                return std::move(result_);
            } else if (code == kJump) {
                if (!has(2)) return cutShort();
                const std::int64_t x = x_ + stream_[at_], y = y_ + stream_[at_ + 1];
                at_ += 2;
                if (x >= width_ || y >= rows_) return fail("a jump in the pixel data leaves the picture");
                skipTo(y, x);
            } else {  // `code` pixels stored as they are, padded to a whole number of 16-bit words
                const std::int64_t bytes = (code * bitsPerPixel_ + 7) / 8;
                if (!has(bytes + bytes % 2)) return cutShort();
                if (!advance(code)) return overrun();
                at_ += bytes + bytes % 2;
            }
        }
        return std::move(result_);
    }

private:
    bool has(std::int64_t bytes) const { return at_ + bytes <= size_; }
    bool advance(std::int64_t pixels) {
        if (x_ + pixels > width_) return false;
        x_ += pixels;
        return true;
    }
    void skipTo(std::int64_t y, std::int64_t x) {
        const std::int64_t from = y_ * width_ + x_, to = y * width_ + x;
        if (to > from) result_.skipped.push_back({from, to});
        y_ = y;
        x_ = x;
    }
    RunLengthWalk fail(std::string fault) {
        result_.fault = std::move(fault);
        return std::move(result_);
    }
    RunLengthWalk cutShort() { return fail("the pixel data is cut short (its runs end before the picture does)"); }
    RunLengthWalk overrun() { return fail("a run of pixels overruns the end of its row"); }

    const unsigned char* stream_;
    std::int64_t size_, width_, rows_;
    int bitsPerPixel_;
    std::int64_t at_ = 0, x_ = 0, y_ = 0;
    RunLengthWalk result_;
};

}  // namespace

RunLengthWalk walkRunLengths(const unsigned char* stream, std::int64_t size, std::int64_t width, std::int64_t rows,
                             int bitsPerPixel) {
    return Walker(stream, size, width, rows, bitsPerPixel).walk();
}

void clearSkippedPixels(QImage& indexed, const std::vector<SkippedPixels>& skipped) {
    const std::int64_t width = indexed.width(), rows = indexed.height();
    for (const SkippedPixels& range : skipped)
        for (std::int64_t at = range.begin; at < range.end;) {
            const std::int64_t y = at / width, x = at % width;
            const std::int64_t run = std::min(range.end - at, width - x);
            // Rows are stored bottom-up in the file, top-down in the image.
            std::memset(indexed.scanLine(static_cast<int>(rows - 1 - y)) + x, 0, static_cast<std::size_t>(run));
            at += run;
        }
}

}  // namespace korvane
