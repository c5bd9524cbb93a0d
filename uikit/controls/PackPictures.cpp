#include "uikit/controls/PackPictures.h"

#include "engine/Log.h"

#include <QImageReader>
#include <QMutex>
#include <QQuickWindow>

namespace {

// A picture's file holds two pixels for each canvas unit; the items see its size in units.
constexpr int pixelsPerUnit = 2;

QImage decode(const QString& file) {
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        Log::warning("The picture " + file + " could not be read: " + reader.errorString());
    // The renderer uploads premultiplied pixels; converting here keeps that work off its thread.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// A picture that keeps its decoded pixels only until its texture is made.
class PackTexture final : public QQuickTextureFactory {
public:
    PackTexture(QString file, QImage decoded, int pixelsPerUnit)
        : file_(std::move(file)),
          pixels_(decoded.size()),
          pixelsPerUnit_(pixelsPerUnit),
          decoded_(std::move(decoded)) {}

    QSGTexture* createTexture(QQuickWindow* window) const override {
        QImage image = take();
        if (image.isNull())
            image = decode(file_);
        image.setDevicePixelRatio(1);
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }
    // Items lay a picture out in canvas units and map it onto the texture in proportion.
    QSize textureSize() const override { return pixels_ / pixelsPerUnit_; }
    int textureByteCount() const override { return pixels_.width() * pixels_.height() * 4; }
    // The few items that read the pixels themselves get them decoded once, and keep them.
    QImage image() const override {
        const QMutexLocker locked(&mutex_);
        if (decoded_.isNull())
            decoded_ = decode(file_);
        return decoded_;
    }

private:
    QImage take() const {
        const QMutexLocker locked(&mutex_);
        return std::exchange(decoded_, {});
    }

    QString file_;
    QSize pixels_;
    int pixelsPerUnit_;
    mutable QMutex mutex_;
    mutable QImage decoded_;
};

} // namespace

QQuickTextureFactory* PackPictures::requestTexture(const QString& id, QSize* size,
                                                   const QSize& requestedSize) {
    (void)requestedSize;
    // A nine-slice surface cuts its borders in the file's pixels, so it sees the picture's size in them.
    const bool inPixels = id.endsWith(PackPictures::inPixels);
    const QString name = inPixels ? id.chopped(PackPictures::inPixels.size()) : id;
    const QString file = ":/art/" + name + "@2x.png";
    QImage image = decode(file);
    if (image.isNull())
        return nullptr;
    auto* texture = new PackTexture(file, std::move(image), inPixels ? 1 : pixelsPerUnit);
    if (size)
        *size = texture->textureSize();
    return texture;
}
