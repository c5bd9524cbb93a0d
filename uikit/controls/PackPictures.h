#pragma once

#include <QQuickImageProvider>

#include <atomic>
#include <memory>

class EarlyPictures;

/// Serves the packs' pictures, "image://pack/<pack>/<name>", drawn at two pixels to the canvas unit, and
/// the nine-slice surfaces, "image://pack/<pack>/<name>?pixels", which are laid out in the file's pixels, or
/// in a share of them that they are decoded at, "?pixels&scale=0.5", where the screen shows fewer. A
/// picture is decoded when it is asked for, on the reader's thread where the picture loads asynchronously,
/// and that decoded copy goes once the renderer has made its texture; should the renderer need the texture
/// again, the picture is decoded from its pack once more. So a shown picture is held once, as its texture,
/// unless an item asks for its pixels. The first screen's pictures may come decoded already, from `early`.
class PackPictures : public QQuickImageProvider {
public:
    explicit PackPictures(std::shared_ptr<const EarlyPictures> early = {})
        : QQuickImageProvider(QQuickImageProvider::Texture), early_(std::move(early)) {}

    /// The name under which the engine knows the provider.
    static constexpr QLatin1StringView name{"pack"};
    /// Ends the name of a picture whose size is given in its file's pixels rather than in canvas units.
    static constexpr QLatin1StringView inPixels{"?pixels"};

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;

    /// How many pictures have been read from their files on the main thread, each a stall of the frame that
    /// asked for it; a shown screen should need none.
    int readOnMainThread() const { return readOnMainThread_; }

private:
    std::shared_ptr<const EarlyPictures> early_;
    std::atomic<int> readOnMainThread_ = 0;
};
