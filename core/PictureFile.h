#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QVariant>

/// A picture from outside, a download or a gallery pick, held as the bytes of its PNG or JPEG file: a few
/// hundred kilobytes where the decoded picture would take megabytes. Whoever draws it decodes it, at the
/// size it is drawn, and lets the decoded copy go once it has made its texture. Copies share the bytes.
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
    /// The picture in a PNG or JPEG file's bytes, turned as the file says and scaled to `longestSide`.
    static QImage decode(QByteArray bytes);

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
