#include "battle/battle_model.h"
#include "common/picture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

namespace korvane {
namespace {

QByteArray goodBmp(int w = 7, int h = 5) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(qRgb(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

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
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const PictureError& e) {
            EXPECT_EQ(e.file(), "bad.bmp") << c.what;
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
    s.setPicture(Picture::blank(30, 20, "small"));
    EXPECT_FLOAT_EQ(s.left, 100);
    EXPECT_FLOAT_EQ(s.top, 50);
    EXPECT_FLOAT_EQ(s.right(), 130);
    EXPECT_FLOAT_EQ(s.bottom(), 70);
}

}  // namespace
}  // namespace korvane
