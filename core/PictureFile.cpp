#include "core/PictureFile.h"

#include <QBuffer>
#include <QImageReader>

#include <atomic>

namespace {

std::atomic<qint64> lastKey{0};
std::atomic<qint64> decoded{0};

using Turn = QImageIOHandler::Transformations;

bool turnsSideways(Turn turn) {
    return turn.testFlag(QImageIOHandler::TransformationRotate90);
}

/// A picture's size as the file stores it, `size` as it is shown, or the other way round: a turn by a
/// quarter swaps the sides.
QSize sideways(QSize size, Turn turn) {
    return turnsSideways(turn) ? size.transposed() : size;
}

QSize within(QSize size, int side) {
    return size.width() <= side && size.height() <= side ? size
                                                         : size.scaled(side, side, Qt::KeepAspectRatio);
}

/// The point of the stored picture, `stored` large, that shows at `shown` once it is turned. Files mirror
/// or flip first, then turn a quarter clockwise.
QPointF storedPoint(QPointF shown, QSizeF stored, Turn turn) {
    QPointF at = shown;
    if (turnsSideways(turn))
        at = {shown.y(), stored.height() - shown.x()};
    if (turn.testFlag(QImageIOHandler::TransformationMirror))
        at.setX(stored.width() - at.x());
    if (turn.testFlag(QImageIOHandler::TransformationFlip))
        at.setY(stored.height() - at.y());
    return at;
}

// PNG and JPEG only: Qt's other decoders, SVG among them, are not for bytes from outside. The reader works
// on `bytes` in place, so they must outlive it.
void open(QImageReader& reader, QBuffer& buffer, const QByteArray& bytes) {
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat(bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
}

/// What the file's header says: its stored size and how it is turned, or an invalid size when it holds no
/// picture that can be decoded.
struct Header {
    QSize stored;
    Turn turn;
};

Header header(const QByteArray& bytes) {
    QBuffer buffer;
    QImageReader reader;
    open(reader, buffer, bytes);
    if (!reader.canRead())
        return {};
    const QSize stored = reader.size();
    // The reader refuses to decode a picture larger than its allocation limit, in megabytes; so, at once, do
    // we.
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (stored.isEmpty() || (limit > 0 && qint64(stored.width()) * stored.height() * 4 > limit))
        return {};
    return {stored, reader.transformation()};
}

/// The part `part` of the picture as shown (in the units of a picture `shownSize` large), decoded once and
/// scaled to `pixels`.
QImage decodePart(const QByteArray& bytes, QSize shownSize, QRectF part, QSize pixels,
                  Qt::TransformationMode mode) {
    QBuffer buffer;
    QImageReader reader;
    open(reader, buffer, bytes);
    const QSize stored = reader.size();
    const Turn turn = reader.transformation();
    if (stored.isEmpty() || shownSize.isEmpty() || pixels.isEmpty())
        return {};
    // The reader cuts and scales the picture as the file stores it, and turns it after.
    const QSize full = sideways(stored, turn);
    const qreal scale = qreal(full.width()) / shownSize.width();
    const QRectF inFull(part.topLeft() * scale, part.size() * scale);
    const QRectF inStored =
        QRectF(storedPoint(inFull.topLeft(), stored, turn), storedPoint(inFull.bottomRight(), stored, turn))
            .normalized();
    const QRect clip = inStored.toRect().intersected(QRect({}, stored));
    if (clip != QRect({}, stored))
        reader.setClipRect(clip);
    // A fast scale, for a QR code, is left to the end: the reader's own is smooth.
    const bool readerScales = mode == Qt::SmoothTransformation;
    if (readerScales && sideways(pixels, turn) != clip.size())
        reader.setScaledSize(sideways(pixels, turn));
    QImage picture = reader.read();
    ++decoded;
    if (picture.isNull() || picture.size() == pixels)
        return picture;
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, mode);
}

} // namespace

QImage PictureFile::decode(QByteArray bytes) {
    const Header found = header(bytes);
    if (found.stored.isEmpty())
        return {};
    const QSize shown = sideways(found.stored, found.turn);
    return decodePart(bytes, shown, QRectF({}, shown), within(shown, longestSide), Qt::SmoothTransformation);
}

QImage PictureFile::decode(QByteArray bytes, int side) {
    const Header found = header(bytes);
    if (found.stored.isEmpty())
        return {};
    const QSize shown = sideways(found.stored, found.turn);
    return decodePart(bytes, shown, QRectF({}, shown), within(shown, side), Qt::SmoothTransformation);
}

PictureFile PictureFile::read(QByteArray bytes) {
    // Only the header is read here: the picture is decoded where it is drawn, at the pixels drawn of it.
    const Header found = header(bytes);
    if (found.stored.isEmpty())
        return {};
    PictureFile file;
    file.bytes_ = std::move(bytes);
    // Held for as long as the picture is shown, so without the room that a reader may have left in it.
    file.bytes_.squeeze();
    file.size_ = within(sideways(found.stored, found.turn), longestSide);
    file.key_ = ++lastKey;
    return file;
}

QImage PictureFile::decode() const {
    return isNull() ? QImage()
                    : decodePart(bytes_, size_, QRectF({}, size_), size_, Qt::SmoothTransformation);
}

QImage PictureFile::decode(const QRectF& part, QSize pixels, Qt::TransformationMode mode) const {
    return isNull() ? QImage() : decodePart(bytes_, size_, part, pixels, mode);
}

qint64 PictureFile::decodes() {
    return decoded;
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
