/*
 * Encodes generated pictures in memory and checks that PictureFile tells their size without
 * decoding and decodes a requested part exactly once. The source has four differently coloured
 * quarters, so a wrong turn or a wrong cut shows up as a wrong colour. Qt's own reader, told to
 * apply the stored turn, supplies the reference picture from the same bytes. The decode counter is
 * compared before and after a step, since its absolute value depends on what ran earlier.
 */
#include "core/PictureFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

/// A picture of four plain quarters: red, green / blue, yellow.
QImage quarters(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    const int w = size.width() / 2, h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y,
                                  y < h ? (x < w ? Qt::red : Qt::green) : (x < w ? Qt::blue : Qt::yellow));
    return picture;
}

// For JPEG the turn is stored as orientation metadata and the pixels keep their order, so a
// 400x200 picture with a quarter turn is shown as 200x400.
QByteArray file(const QImage& picture, const char* format,
                QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(picture));
    return bytes;
}

/// The picture as any reader shows it: whole, turned as its file says.
QImage turned(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Qt's reader ignores the stored orientation unless told to apply it.
    reader.setAutoTransform(true);
    return reader.read();
}

// JPEG loss and different ways of scaling shift colours a little, hence the tolerance. Two
// quarters can't be confused, as any two of their colours differ by 255 in at least one channel.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

TEST(PictureFiles, AreReadWithoutDecodingAndGiveTheirSizeAsTurned) {
    const QByteArray png = file(quarters({400, 200}), "png");
    const QByteArray turnedJpeg = file(quarters({400, 200}), "jpeg", QImageIOHandler::TransformationRotate90);
    const QByteArray huge = file(quarters({4000, 1000}), "png");
    const qint64 before = PictureFile::decodes();
    EXPECT_EQ(PictureFile::read(png).size(), QSize(400, 200));
    EXPECT_EQ(PictureFile::read(turnedJpeg).size(), QSize(200, 400));
    // The longer side is brought down to 2048 and the other follows: 4000 * 0.512 = 2048 and 1000
    // * 0.512 = 512.
    EXPECT_EQ(PictureFile::read(huge).size(), QSize(2048, 512));
    EXPECT_EQ(PictureFile::decodes(), before) << "the download only holds the file until it is drawn";

    // The 20 bytes end inside the PNG header, before the height. The BMP is a whole picture, but
    // its format is refused like the broken input.
    for (const QByteArray& nothing :
         {QByteArray(), QByteArray("not a picture"), png.left(20), file(quarters({9, 9}), "bmp")})
        EXPECT_TRUE(PictureFile::read(nothing).isNull());
}

// Each way that a camera may have turned its photo: the part asked for is the part of the picture as it is
// shown, decoded once at the pixels asked for.
TEST(PictureFiles, DecodeAPartOfThePictureAsShownOnceAtThePixelsAskedFor) {
    using T = QImageIOHandler;
    for (const T::Transformations turn :
         {T::TransformationNone, T::TransformationMirror, T::TransformationFlip, T::TransformationRotate180,
          T::TransformationRotate90, T::TransformationMirrorAndRotate90, T::TransformationFlipAndRotate90,
          T::TransformationRotate270}) {
        SCOPED_TRACE(int(turn));
        const QByteArray bytes = file(quarters({800, 400}), "jpeg", turn);
        const QImage shown = turned(bytes);
        const PictureFile picture = PictureFile::read(bytes);
        ASSERT_EQ(picture.size(), shown.size());

        // The right three quarters of the top half, say, as a banner cut to its view.
        const QRect part(shown.width() / 4, 0, shown.width() * 3 / 4, shown.height() / 2);
        // Unturned, the part is 600x200 starting at x = 200, and it is asked for at 150x50. After
        // a quarter turn it is 300x400 starting at x = 100, asked for at 75x100.
        const QSize pixels = part.size() / 4;
        const qint64 before = PictureFile::decodes();
        const QImage decoded = picture.decode(part, pixels);
        EXPECT_EQ(PictureFile::decodes(), before + 1);
        ASSERT_EQ(decoded.size(), pixels);
        const QImage expected =
            shown.copy(part).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The part holds two colours that meet a third of the way across: (400 - 200) / 600 when
        // unturned. Two points lie on each side, clear of the edge that smooth scaling blurs.
        for (const QPointF at :
             {QPointF(0.1, 0.2), QPointF(0.25, 0.8), QPointF(0.6, 0.3), QPointF(0.9, 0.9)}) {
            const QPoint p(int(at.x() * pixels.width()), int(at.y() * pixels.height()));
            EXPECT_TRUE(near(decoded.pixelColor(p), expected.pixelColor(p)))
                << "at " << p.x() << "," << p.y() << ": " << qPrintable(decoded.pixelColor(p).name())
                << " for " << qPrintable(expected.pixelColor(p).name());
        }
    }
}

} // namespace
