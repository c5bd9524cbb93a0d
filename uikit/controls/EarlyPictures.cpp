/*
 * Decodes pictures on a thread pool and keeps a shared future for each file, which start() files
 * under a mutex, find() waits on and clear() drops.
 */
#include "uikit/controls/EarlyPictures.h"

#include <QImageReader>
#include <QMutexLocker>

void EarlyPictures::start(const QStringList& files) {
    threads_.setMaxThreadCount(std::max(threads_.maxThreadCount(), int(files.size())));
    const QMutexLocker locked(&mutex_);
    for (const QString& file : files) {
        if (pictures_.contains(file))
            continue;
        // A packaged_task can only be moved, so a shared pointer holds it for the copyable job
        // below.
        auto decoding = std::make_shared<std::packaged_task<QImage()>>(
            [file] { return forRenderer(QImageReader(file).read()); });
        pictures_.insert(file, decoding->get_future().share());
        threads_.start([decoding] { (*decoding)(); });
    }
}

QImage EarlyPictures::find(const QString& file) const {
    std::shared_future<QImage> picture;
    {
        // The lock covers only the lookup, so waiting for one picture does not block other
        // callers. An unknown file gives an invalid future.
        const QMutexLocker locked(&mutex_);
        picture = pictures_.value(file);
    }
    // The main thread waits here only for what is left of a decoding that began well before it.
    return picture.valid() ? picture.get() : QImage();
}

void EarlyPictures::clear() {
    threads_.waitForDone();
    const QMutexLocker locked(&mutex_);
    pictures_.clear();
}

QImage EarlyPictures::forRenderer(const QImage& read) {
    return read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}
