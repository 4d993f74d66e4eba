/*
 * Checks the BMP decoder against pictures built in memory, then the way a sprite takes on a
 * picture's size. A plain picture written by Qt is cut short or has single header fields
 * overwritten, and each result must be refused with a fitting reason. For run-length pictures a
 * real header and colour table are joined to a hand-written stream of codes, so that each code and
 * each way of leaving the picture can be tried alone. Decoded pictures are compared as rows of
 * colour numbers.
 */
#include "assets/bmp_writer.h"
#include "battle/battle_model.h"
#include "common/little_endian.h"
#include "common/picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

namespace korvane {
namespace {

// At 7 x 5 a row is 21 bytes of colour, padded to 24, so the pixel data takes 120 bytes.
QByteArray goodBmp(int w = 7, int h = 5) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(qRgb(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Overwrites four bytes in little-endian order: 100000 is 0x000186A0 and becomes A0 86 01 00. The
// array is taken by value, so the caller's good picture stays whole. The offsets used below are 10
// for the start of the pixel data, 18 for the width, 22 for the height and 30 for the compression.
QByteArray withU32(QByteArray bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

TEST(DecodeBmp, AcceptsACompleteBmpAtItsSize) {
    const QImage image = decodeBmp(goodBmp(7, 5), "good.bmp");
    EXPECT_EQ(image.width(), 7);
    EXPECT_EQ(image.height(), 5);
    EXPECT_EQ(image.pixel(3, 2), qRgb(10, 200, 30));
}

TEST(DecodeBmp, RefusesBrokenFilesWithAReason) {
    const QByteArray good = goodBmp(7, 5);
    struct Case { const char* what; QByteArray bytes; const char* reason; };
    // The reasons are fragments looked for anywhere in the message, so its wording may change
    // around them. Cutting 10 bytes leaves 110 of the 120 bytes of pixels, which damages the last
    // stored row only.
    const std::vector<Case> cases = {
        {"empty", QByteArray(), "empty"},
        {"junk", QByteArray("this is not a picture at all, just words"), "not a BMP"},
        {"header only", good.left(14), "truncated"},
        {"pixels cut short", good.left(good.size() - 10), "cut short"},
        {"huge declared size", withU32(withU32(good, 18, 100000), 22, 100000), "too large"},
        {"compressed", withU32(good, 30, 1), "compression"},
        {"pixel offset beyond the file", withU32(good, 10, 100000), "cut short"},
    };
    for (const Case& c : cases) {
        try {
            decodeBmp(c.bytes, "bad.bmp");
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const PictureError& e) {
            EXPECT_EQ(e.file(), "bad.bmp") << c.what;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.reason();
        }
    }
}

// Run-length pictures of 4 x 3 pixels, made from a stream of codes written out by hand.
const QList<QRgb> kRunColours = {qRgb(10, 20, 30), qRgb(200, 0, 0), qRgb(0, 200, 0)};

QByteArray codes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values) bytes.append(static_cast<char>(v));
    return bytes;
}

// The encoder serves only for the header and colour table: its own stream is dropped at the pixel
// offset and the given one put in its place.
QByteArray runLengthBmp(int bitsPerPixel, const QByteArray& stream) {
    QImage indexed(4, 3, QImage::Format_Indexed8);
    indexed.setColorTable(kRunColours);
    indexed.fill(0);
    const QByteArray encoded = assets::encodeRunLengthBmp(indexed, bitsPerPixel);
    return encoded.left(static_cast<qsizetype>(readU32(encoded, 10))) + stream;
}

// The picture's colour numbers, top row first.
std::vector<std::string> colourNumbers(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // A colour outside the table shows as '?', so a wrongly decoded pixel cannot pass for
            // a valid number.
            const qsizetype n = kRunColours.indexOf(image.pixel(x, y));
            row += n < 0 ? '?' : static_cast<char>('0' + n);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(DecodeBmp, ReadsRunLengthStreamsAndLeavesSkippedPixelsInTheFirstColour) {
    struct Case { const char* what; int bits; QByteArray stream; std::vector<std::string> rows; };
    // Streams run from the bottom row up, while the expected rows are listed from the top. A count
    // and a value repeat a pixel; after a 0 comes 0 for end of row, 1 for end of picture, 2 for a
    // jump, or a larger count of stored pixels, padded to an even number of bytes. In the jump
    // case 1,1 sets the first pixel, 0,2,2,1 moves from column 1 to column 3 one row up, and 1,2
    // puts a 2 there: "0002" above "1000".
    const std::vector<Case> cases = {
        {"repeated and stored pixels", 8, codes({4, 1, 0, 0, 0, 3, 2, 1, 2, 0, 1, 1, 0, 0, 1, 2, 3, 1, 0, 1}),
         {"2111", "2121", "1111"}},
        {"half-byte pixels", 4, codes({4, 0x12, 0, 0, 0, 3, 0x21, 0x20, 1, 0x11, 0, 0, 3, 0x22, 0, 1}),
         {"2220", "2121", "1212"}},
        {"rows ended early", 8, codes({2, 1, 0, 0, 4, 2, 0, 0, 3, 1, 0, 1}), {"1110", "2222", "1100"}},
        {"a jump over pixels", 8, codes({1, 1, 0, 2, 2, 1, 1, 2, 0, 0, 4, 1, 0, 1}), {"1111", "0002", "1000"}},
        {"an early end of the picture", 8, codes({4, 2, 0, 1}), {"0000", "0000", "2222"}},
        {"the last row's end of line, without an end of the picture", 8,
         codes({4, 1, 0, 0, 4, 1, 0, 0, 4, 2, 0, 0}), {"2222", "1111", "1111"}},
    };
    for (const Case& c : cases) {
        // A picture decoded before leaves its memory behind, where the skipped pixels are.
        decodeBmp(runLengthBmp(8, codes({4, 2, 0, 0, 4, 2, 0, 0, 4, 2, 0, 1})), "before.bmp");
        // The picture before was all 2s, so memory left uncleared would tend to show a 2 where a 0
        // is expected.
        const QImage image = decodeBmp(runLengthBmp(c.bits, c.stream), "runs.bmp");
        EXPECT_EQ(colourNumbers(image), c.rows) << c.what;
    }
}

TEST(DecodeBmp, RefusesRunLengthStreamsThatEndEarlyOrLeaveThePicture) {
    // A height of -3, stored as 0xFFFFFFFD, marks rows stored from the top. Offset 54 is 14 bytes
    // of file header plus 40 of picture header, where the colour table begins.
    QByteArray topDown = runLengthBmp(8, codes({0, 1}));
    topDown = withU32(topDown, 22, static_cast<quint32>(-3));
    QByteArray intoTheColours = runLengthBmp(8, codes({4, 1, 0, 1}));
    intoTheColours = withU32(intoTheColours, 10, 54);
    struct Case { const char* what; QByteArray bytes; const char* reason; };
    // The limits are missed by as little as possible: a run of 5, or of 3 and then 2, in a row of
    // 4; a jump to column 4 or to row 3, where the last are 3 and 2. Most of these streams still
    // finish with 0,1, so that a missing end cannot be the reason for the refusal.
    const std::vector<Case> cases = {
        {"rows left and no end of the picture", runLengthBmp(8, codes({4, 1, 0, 0})), "cut short"},
        {"no stream at all", runLengthBmp(8, {}), "cut short"},
        {"a run without its colour", runLengthBmp(8, codes({4, 1, 0, 0, 4})), "cut short"},
        {"stored pixels cut short", runLengthBmp(8, codes({0, 4, 1, 2})), "cut short"},
        {"stored half-byte pixels cut short", runLengthBmp(4, codes({0, 4, 0x12})), "cut short"},
        {"a jump cut short", runLengthBmp(8, codes({0, 2, 1})), "cut short"},
        {"a run past the end of its row", runLengthBmp(8, codes({5, 1, 0, 1})), "overruns"},
        {"a run past the end of a later row", runLengthBmp(4, codes({4, 0x11, 0, 0, 3, 0x11, 2, 0x22, 0, 1})),
         "overruns"},
        {"stored pixels past the end of a row", runLengthBmp(8, codes({2, 1, 0, 3, 1, 1, 1, 0, 0, 1})), "overruns"},
        {"a jump right of the picture", runLengthBmp(8, codes({0, 2, 4, 0, 0, 1})), "leaves the picture"},
        {"a jump above the picture", runLengthBmp(8, codes({0, 2, 0, 3, 0, 1})), "leaves the picture"},
        {"stored top-down", topDown, "bottom-up"},
        {"a stream starting inside the colour table", intoTheColours, "inside the header"},
        {"half-byte compression at 8 bits a pixel", withU32(runLengthBmp(8, codes({0, 1})), 30, 2),
         "compression 2 needs 4 bits"},
    };
    for (const Case& c : cases) {
        try {
            decodeBmp(c.bytes, "bad.bmp");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const PictureError& e) {
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.what << ": " << e.reason();
        }
    }
}

TEST(Sprite, TakesThePicturesSizeAndKeepsItsCorner) {
    Sprite s;
    s.left = 100;
    s.top = 50;
    EXPECT_FLOAT_EQ(s.width, 41);
    EXPECT_FLOAT_EQ(s.height, 57);
    // The corner stays and the far edges move: 100 + 30 is 130 and 50 + 20 is 70. Keeping the
    // centre instead would shift left to 105.5.
    s.setPicture(PictureId{0, "small", 30, 20});
    EXPECT_FLOAT_EQ(s.left, 100);
    EXPECT_FLOAT_EQ(s.top, 50);
    EXPECT_FLOAT_EQ(s.right(), 130);
    EXPECT_FLOAT_EQ(s.bottom(), 70);
}

}  // namespace
}  // namespace korvane
