/*
 * Fetches pictures over HTTP and from the device's gallery. Downloads run through fetch, which
 * turns the failures thrown by the helpers below into a logged null picture, and portrait adds a
 * small decoded cache on top. OpenGallery checks the chosen file step by step and announces only a
 * picture that decoded.
 */
#include "core/ImageUtil.h"

#include "core/Configuration.h"
#include "core/MainThreadDispatcher.h"
#include "core/PictureFile.h"
#include "engine/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>

namespace {

// The shifts count in MiB: 8 << 20 is 8,388,608 bytes, and 24 << 20 is 25,165,824.
constexpr qint64 largestDownload = 8 << 20;
constexpr Seconds longestDownload = 2min;
constexpr qint64 largestPick = 24 << 20;
constexpr int portraitSide = 192;

/// The body of a picture's download; a failed one throws.
Task<QByteArray> downloadBytes(QString url) {
    const HttpResponse response = co_await Http::Instance->fetch(
        {.url = url, .maxBytes = largestDownload, .deadline = longestDownload});
    // An empty body fails even when the status is a success. A 404 reports its status text, while
    // a 200 without a body reports "Unknown error", since its own status text would read as a
    // success.
    if (!response.ok() || response.body.isEmpty()) {
        QString reason = response.status == 0 ? response.error : response.statusText;
        if (reason.isEmpty() || response.ok())
            reason = "Unknown error";
        Log::error("Download failed: " + reason);
        throw Failure(reason);
    }
    Log::info("Image data received. Processing...");
    co_return response.body;
}

Task<PictureFile> download(QString url) {
    const PictureFile picture = PictureFile::read(co_await downloadBytes(url));
    if (picture.isNull())
        throw Failure("Failed to load texture from image data.");
    Log::info("Image loaded successfully.");
    co_return picture;
}

/// The picture of a file's bytes, at most `side` on its longest side, decoded on a worker thread so that
/// a large photo does not hold up the frames. A routine that stops first gets nothing.
Task<QImage> decodeAside(QByteArray bytes, int side) {
    Completion<QImage> picture;
    QThreadPool::globalInstance()->start([bytes = std::move(bytes), side, resolve = picture.resolver()] {
        QImage decoded = PictureFile::decode(bytes, side);
        // The application outlives every thread of its pool, and the resolver does nothing once the
        // routine has gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [resolve, decoded = std::move(decoded)] { resolve(decoded); },
            Qt::QueuedConnection);
    });
    co_return co_await picture;
}

Task<QString> pickPath() {
    Completion<QString> path;
    Device::Instance->pickPicture([resolve = path.resolver()](const QString& picked) {
        // Passing the answer through the dispatcher lets the routine go on in the main thread,
        // whichever thread the device answers on.
        MainThreadDispatcher::Instance->Enqueue([resolve, picked] { resolve(picked); });
    });
    co_return co_await path;
}

} // namespace

Task<QImage> ImageUtil::GetSpriteFromURLAsync(QString url) {
    co_return (co_await fetch(url)).decode();
}

Task<PictureFile> ImageUtil::fetch(QString url) {
    // Address::file gives the bare folder for an empty or refused name, so this address means that
    // there is no picture to request.
    if (url == QString(Configuration::ProfileImage)) {
        Log::info("URL NOT Found:");
        co_return {};
    }
    const auto picture = co_await attempt(download(url));
    if (!picture)
        Log::error("Error downloading image from " + url + ": " + picture.error);
    co_return picture.value_or(PictureFile());
}

Task<QImage> ImageUtil::portrait(QString fileName) {
    // The cache owns the image behind this pointer and may drop it later, so the caller gets a
    // QImage of its own, which shares the pixels.
    if (const QImage* kept = portraits_.object(fileName))
        co_return *kept;
    const PictureFile file = co_await fetch(Configuration::ProfileImage.file(fileName));
    if (file.isNull())
        co_return {};
    // Decoded once, straight at the size that the seats draw.
    const QImage picture = co_await decodeAside(file.bytes(), portraitSide);
    if (picture.isNull())
        Log::error("Failed to decode the portrait " + fileName);
    else
        portraits_.insert(fileName, new QImage(picture));
    co_return picture;
}

Task<QImage> ImageUtil::OpenGallery(QString target) {
    Log::info("Opening gallery to pick an image...");
    const QString path = co_await pickPath();
    if (path.isEmpty()) {
        Log::warning("User canceled image selection or no valid image selected.");
        co_return {};
    }

    Log::info("Image selected from gallery: " + path);
    QFile file(path);
    if (!file.exists()) {
        Log::error("File does not exist at path: " + path);
        co_return {};
    }
    if (!file.open(QFile::ReadOnly)) {
        Log::error("File picker permission denied or not granted.");
        co_return {};
    }
    const QByteArray bytes = file.read(largestPick);
    // Reading stops at the limit, so atEnd tells whether the whole file was read. A 30 MiB file
    // leaves 6 MiB unread and is refused without decoding a cut-off picture.
    const QImage picture = file.atEnd() ? PictureFile::decode(bytes) : QImage();
    if (picture.isNull()) {
        Log::error("Exception during image loading: the file is too large, or no PNG or JPEG picture");
        co_return {};
    }
    emit picked(target, picture, QString::fromLatin1(bytes.toBase64()));
    co_return picture;
}
