#include "uikit/controls/PackPictures.h"

#include "engine/Log.h"

#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>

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

QImage decode(const QString& file, QSize most = {}) {
    QImageReader reader(file);
    const QSize whole = reader.size();
    if (const QSize scaled = decodedSize(whole, most); scaled != whole)
        reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull())
        Log::warning("The picture " + file + " could not be read: " + reader.errorString());
    // The renderer uploads premultiplied pixels; converting here keeps that work off its thread. A picture
    // without an alpha channel stays opaque, so that it is drawn without blending and hides what lies under
    // it from the renderer.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

/// A picture that keeps its decoded pixels only until its texture is made.
class PackTexture final : public QQuickTextureFactory {
public:
    PackTexture(QString file, QSize pixels, QSize most, int pixelsPerUnit, QImage decoded)
        : file_(std::move(file)),
          pixels_(pixels),
          most_(most),
          pixelsPerUnit_(pixelsPerUnit),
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
    // The few items that read the pixels themselves get them decoded once, and keep them.
    QImage image() const override {
        const QMutexLocker locked(&mutex_);
        if (decoded_.isNull())
            decoded_ = decode(file_, most_);
        return decoded_;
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
    mutable QMutex mutex_;
    mutable QImage decoded_;
};

} // namespace

QQuickTextureFactory* PackPictures::requestTexture(const QString& id, QSize* size,
                                                   const QSize& requestedSize) {
    // A nine-slice surface cuts its borders in the file's pixels, so it sees the picture's size in them.
    const bool inPixels = id.endsWith(PackPictures::inPixels);
    const QString name = inPixels ? id.chopped(PackPictures::inPixels.size()) : id;
    const QString file = ":/art/" + name + "@2x.png";
    // An item that gives its `sourceSize` in pixels gets the picture decoded at that, where the file has
    // more.
    QImage image = decode(file, requestedSize);
    if (image.isNull())
        return nullptr;
    auto* texture = new PackTexture(file, QImageReader(file).size(), requestedSize,
                                    inPixels ? 1 : pixelsPerUnit, std::move(image));
    if (size)
        *size = texture->textureSize();
    return texture;
}
