#include "core/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include <atomic>

namespace {

std::atomic<qint64> lastKey{0};

} // namespace

// PNG and JPEG only: Qt's other decoders, SVG among them, are not for bytes from outside.
QImage PictureFile::decode(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.width() <= PictureFile::longestSide && picture.height() <= PictureFile::longestSide)
        return picture;
    return picture.scaled(PictureFile::longestSide, PictureFile::longestSide, Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

PictureFile PictureFile::read(QByteArray bytes) {
    // Decoded once to know that it can be, and its size after turning and scaling; that copy goes here.
    const QImage picture = decode(bytes);
    if (picture.isNull())
        return {};
    PictureFile file;
    file.bytes_ = std::move(bytes);
    // Held for as long as the picture is shown, so without the room that a reader may have left in it.
    file.bytes_.squeeze();
    file.size_ = picture.size();
    file.key_ = ++lastKey;
    return file;
}

QImage PictureFile::decode() const {
    return isNull() ? QImage() : decode(bytes_);
}

namespace Pictures {

bool isEmpty(const QVariant& picture) {
    if (picture.metaType() == QMetaType::fromType<PictureFile>())
        return picture.value<PictureFile>().isNull();
    return picture.value<QImage>().isNull();
}

QImage decoded(const QVariant& picture) {
    if (picture.metaType() == QMetaType::fromType<PictureFile>())
        return picture.value<PictureFile>().decode();
    return picture.value<QImage>();
}

} // namespace Pictures
