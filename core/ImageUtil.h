#pragma once

#include "core/PictureFile.h"
#include "engine/Service.h"
#include "engine/Task.h"

#include <QCache>
#include <QImage>
#include <QObject>

/// Pictures from the server and from the gallery. A picture that cannot be had is logged and comes back null.
class ImageUtil : public QObject, public Service<ImageUtil> {
    Q_OBJECT

public:
    ImageUtil() : Service(this) {}

    /// Downloads a picture. Make its address with `Address::file`.
    Task<QImage> GetSpriteFromURLAsync(QString url);
    /// Downloads a picture to be shown, and keeps it as its file: it is decoded where it is drawn.
    Task<PictureFile> fetch(QString url);
    /// A seat's picture by its file name: downloaded once, then kept small in memory.
    Task<QImage> portrait(QString fileName);

    /// Lets the player pick a picture for an upload named `target`, announces it through `picked` and
    /// returns it.
    Task<QImage> OpenGallery(QString target);

    /// The lobby's welcome picture has been shown in this run.
    bool bannerloaded = false;
    bool isGuest = false;

signals:
    /// `base64` is the file as it was read.
    void picked(const QString& target, const QImage& picture, const QString& base64);

private:
    QCache<QString, QImage> portraits_{64};
};
