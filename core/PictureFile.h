#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QVariant>

/// A picture from outside, a download or a gallery pick, held as the bytes of its PNG or JPEG file: a few
/// hundred kilobytes where the decoded picture would take megabytes. Reading it looks only at its header;
/// whoever draws it decodes it, once, at the size it is drawn, and lets the decoded copy go once it has made
/// its texture. Copies share the bytes.
class PictureFile {
public:
    PictureFile() = default;

    /// The picture in these bytes, or a null one when they hold no PNG or JPEG picture that can be read.
    static PictureFile read(QByteArray bytes);

    bool isNull() const { return bytes_.isEmpty(); }
    /// The size that it decodes to when no other is asked for: its own, or less when it is very large.
    QSize size() const { return size_; }
    /// The same for every copy of one picture, and different for another.
    qint64 key() const { return key_; }
    QByteArray bytes() const { return bytes_; }

    /// The whole picture, decoded at its size.
    QImage decode() const;
    /// The part `part` of the picture, in the units of `size()`, decoded at `pixels`: the reader cuts and
    /// scales as it decodes, so no larger copy is made. A fast `mode` keeps the pixels of a QR code sharp.
    QImage decode(const QRectF& part, QSize pixels,
                  Qt::TransformationMode mode = Qt::SmoothTransformation) const;
    /// The picture in a PNG or JPEG file's bytes, turned as the file says and scaled to `longestSide`.
    static QImage decode(QByteArray bytes);
    /// The same, scaled to `side` where it is larger.
    static QImage decode(QByteArray bytes, int side);

    /// How many pictures from outside have been decoded in this run: each costs a decoded copy in memory.
    static qint64 decodes();

    /// The longest side that a picture from outside is decoded at; a larger one is scaled down.
    static constexpr int longestSide = 2048;

private:
    QByteArray bytes_;
    QSize size_;
    qint64 key_ = 0;
};

Q_DECLARE_METATYPE(PictureFile)

namespace Pictures {

/// A shown picture's value, a `PictureFile` or a QImage, holds no picture.
bool isEmpty(const QVariant& picture);
/// The picture of a shown value, decoded; null for an empty one.
QImage decoded(const QVariant& picture);

} // namespace Pictures
