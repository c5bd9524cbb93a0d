#include "uikit/controls/PackPictures.h"

#include "engine/Log.h"
#include "uikit/controls/EarlyPictures.h"

#include <QColorSpace>
#include <QCoreApplication>
#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>
#include <QThread>
#include <QUrlQuery>
#include <QtMath>

namespace {

// A picture's file holds two pixels for each canvas unit; the items see its size in units.
constexpr int pixelsPerUnit = 2;

/// The pixels that a picture of `whole` pixels is decoded at for an item that asks for `most`: enough to
/// cover them, keeping its shape, and never more than the file has.
QSize decodedSize(QSize whole, QSize most) {
    if (!most.isValid() || most.isEmpty() || whole.isEmpty())
        return whole;
    return whole.scaled(most, Qt::KeepAspectRatioByExpanding).boundedTo(whole).expandedTo({1, 1});
}

/// The picture read whole, as the renderer takes it, at fewer pixels where the item asks for them. A PNG is
/// read whole whatever the size asked for, so scaling it after costs no more.
QImage atSize(const QImage& whole, QSize scaled) {
    return scaled == whole.size() ? whole
                                  : whole.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decode(const QString& file, QSize most = {}, const EarlyPictures* early = nullptr,
              std::atomic<int>* readOnMainThread = nullptr) {
    QImageReader reader(file);
    const QSize scaled = decodedSize(reader.size(), most);
    // One of the first screen's, decoded already. The screen's density is known only once the window has
    // its size, and a nine-slice asks for the share of its picture that the screen shows: that share is
    // scaled from the early copy, for a fraction of a decode.
    if (const QImage found = early ? early->find(file) : QImage(); !found.isNull())
        return atSize(found, scaled);
    if (readOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread())
        ++*readOnMainThread;
    const QImage image = reader.read();
    if (image.isNull())
        Log::warning("The picture " + file + " could not be read: " + reader.errorString());
    // The renderer uploads premultiplied pixels; converting here keeps that work off its thread.
    return image.isNull() ? image : atSize(EarlyPictures::forRenderer(image), scaled);
}

/// A picture that keeps its decoded pixels only until its texture is made.
class PackTexture final : public QQuickTextureFactory {
public:
    PackTexture(QString file, QSize pixels, QSize most, int pixelsPerUnit, QImage decoded)
        : file_(std::move(file)),
          pixels_(pixels),
          most_(most),
          pixelsPerUnit_(pixelsPerUnit),
          colorSpace_(decoded.colorSpace()),
          format_(decoded.format()),
          decoded_(std::move(decoded)) {}

    QSGTexture* createTexture(QQuickWindow* window) const override {
        QImage image = take();
        if (image.isNull())
            image = decode(file_, most_);
        image.setDevicePixelRatio(1);
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }
    // Items lay a picture out in canvas units and map it onto the texture in proportion, whatever the
    // pixels that it was decoded at.
    QSize textureSize() const override { return pixels_ / pixelsPerUnit_; }
    int textureByteCount() const override {
        const QSize made = decodedSize(pixels_, most_);
        return made.width() * made.height() * 4;
    }
    // Until the texture is made, the pixels decoded for it; after, a single pixel in the picture's colour
    // space and of its format. Qt asks for the pixels behind each item that comes to show the picture only to
    // read their colour space, and no item reads a pack picture's pixels, so decoding them again, on the main
    // thread, and keeping them would cost a copy of the picture and the time of a decode for nothing.
    QImage image() const override {
        const QMutexLocker locked(&mutex_);
        if (!decoded_.isNull())
            return decoded_;
        QImage pixel(1, 1, format_);
        pixel.fill(Qt::transparent);
        pixel.setColorSpace(colorSpace_);
        return pixel;
    }

private:
    QImage take() const {
        const QMutexLocker locked(&mutex_);
        return std::exchange(decoded_, {});
    }

    QString file_;
    // The file's pixels.
    QSize pixels_;
    // The pixels that the item asked for, where it is drawn smaller than the file.
    QSize most_;
    int pixelsPerUnit_;
    QColorSpace colorSpace_;
    // Whether it is opaque goes with the colour space.
    QImage::Format format_;
    mutable QMutex mutex_;
    mutable QImage decoded_;
};

} // namespace

QQuickTextureFactory* PackPictures::requestTexture(const QString& id, QSize* size,
                                                   const QSize& requestedSize) {
    // A nine-slice surface cuts its borders in the file's pixels, so it sees the picture's size in them,
    // or in the share of them that it asks the picture decoded at, as "?pixels&scale=0.5".
    const qsizetype query = id.indexOf(u'?');
    const QString name = id.left(query);
    const QUrlQuery options(query < 0 ? QString() : id.mid(query + 1));
    const bool inPixels = options.hasQueryItem(PackPictures::inPixels.sliced(1));
    const QString file = ":/art/" + name + "@2x.png";
    const QSize whole = QImageReader(file).size();
    // An item that gives its `sourceSize` in pixels gets the picture decoded at that, where the file has
    // more.
    QSize most = requestedSize;
    // The renderer cuts a nine-slice in its texture's own pixels, so a surface decoded at a share of them
    // gives that as its size, and cuts its borders at the same share.
    QSize pixels = whole;
    if (bool read = false; inPixels && whole.isValid()) {
        const double scale = options.queryItemValue("scale").toDouble(&read);
        if (read && scale > 0 && scale < 1)
            pixels = most =
                QSize(qRound(whole.width() * scale), qRound(whole.height() * scale)).expandedTo({1, 1});
    }
    QImage image = decode(file, most, early_.get(), &readOnMainThread_);
    if (image.isNull())
        return nullptr;
    auto* texture = new PackTexture(file, pixels, most, inPixels ? 1 : pixelsPerUnit, std::move(image));
    if (size)
        *size = texture->textureSize();
    return texture;
}
