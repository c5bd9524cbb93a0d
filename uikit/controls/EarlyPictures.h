#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>
#include <QThreadPool>

#include <future>

/// The pictures of the first screen, decoded on worker threads while the window and its QML are still being
/// made, so that the first frame does not wait on the main thread for each of them in turn. The pack's
/// pictures take them from here when an item asks for one; what is left goes once that frame is shown.
class EarlyPictures {
public:
    ~EarlyPictures() { clear(); }

    /// Starts decoding the pictures of these files, each on a thread of its own.
    void start(const QStringList& files);
    /// The picture of that file at its own size, in the pixels that the renderer is handed, once its decoding
    /// has ended; a null one where it was not started, could not be read, or is gone.
    QImage find(const QString& file) const;
    /// Lets go of them all, once those still being decoded have ended.
    void clear();

    /// The pixels that the renderer is handed for a picture as read: premultiplied where it has an alpha
    /// channel, and opaque where it has none, so that it is drawn without blending and hides what lies under
    /// it from the renderer.
    static QImage forRenderer(const QImage& read);

private:
    QThreadPool threads_;
    mutable QMutex mutex_;
    QHash<QString, std::shared_future<QImage>> pictures_;
};
