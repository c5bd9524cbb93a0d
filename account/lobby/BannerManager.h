#pragma once

#include "core/ImageUtil.h"
#include "engine/Log.h"
#include "engine/Shown.h"

#include <QObject>

/// The welcome picture, shown once in a run when it has arrived. The carousel shows the picture cache's
/// banners as they are.
class BannerManager : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(bool, banner_obj)

    /// The lobby calls it when the welcome picture has been downloaded.
    void enable() {
        if (std::exchange(ImageUtil::Instance->bannerloaded, true))
            return;
        Log::info("RES_check + banner open");
        banner_obj = true;
    }
    Q_INVOKABLE void close() { banner_obj = false; }
};
