#include "core/ImageUtil.h"

#include "core/Configuration.h"
#include "core/MainThreadDispatcher.h"
#include "core/PictureFile.h"
#include "engine/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

constexpr qint64 largestDownload = 8 << 20;
constexpr Seconds longestDownload = 2min;
constexpr qint64 largestPick = 24 << 20;
constexpr int portraitSide = 192;

QImage shrunk(const QImage& picture, int side) {
    if (picture.width() <= side && picture.height() <= side)
        return picture;
    return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

/// The body of a picture's download; a failed one throws.
Task<QByteArray> downloadBytes(QString url) {
    const HttpResponse response = co_await Http::Instance->fetch(
        {.url = url, .maxBytes = largestDownload, .deadline = longestDownload});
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

Task<QString> pickPath() {
    Completion<QString> path;
    Device::Instance->pickPicture([resolve = path.resolver()](const QString& picked) {
        MainThreadDispatcher::Instance->Enqueue([resolve, picked] { resolve(picked); });
    });
    co_return co_await path;
}

} // namespace

Task<QImage> ImageUtil::GetSpriteFromURLAsync(QString url) {
    co_return (co_await fetch(url)).decode();
}

Task<PictureFile> ImageUtil::fetch(QString url) {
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
    if (const QImage* kept = portraits_.object(fileName))
        co_return *kept;
    const QImage picture =
        shrunk(co_await GetSpriteFromURLAsync(Configuration::ProfileImage.file(fileName)), portraitSide);
    if (!picture.isNull())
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
    const QImage picture = file.atEnd() ? PictureFile::decode(bytes) : QImage();
    if (picture.isNull()) {
        Log::error("Exception during image loading: the file is too large, or no PNG or JPEG picture");
        co_return {};
    }
    emit picked(target, picture, QString::fromLatin1(bytes.toBase64()));
    co_return picture;
}
