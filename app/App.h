#pragma once

#include "account/AccountServices.h"
#include "core/CoreServices.h"
#include "engine/Assets.h"
#include "engine/QuickScenes.h"
#include "engine/Storage.h"
#include "engine/content/Packs.h"
#include "uikit/KitServices.h"
#include "uikit/controls/EarlyPictures.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

/// One run of the app: its services, its window and the scene in it. The engine's seams (clocks, network,
/// preferences, device, sound, chance) are set up before it, by main() or by a test.
class App {
public:
    struct Folders {
        /// The app's own read-only files.
        QString assets;
        /// Where downloads are kept.
        QString data;
    };

    App(const Settings& settings, const Folders& folders);
    ~App();

    QQuickWindow& window() { return *window_; }

    /// The files of the pictures that the first frame shows, those of the start-up scene, which are decoded
    /// on other threads while the window is made. One that is missing here is decoded when it is asked for.
    static QStringList firstPictures();

private:
    Assets assets_;
    Storage storage_;
    Packs packs_;
    /// Until the first frame is shown.
    std::shared_ptr<EarlyPictures> early_;
    QuickScenes scenes_;
    CoreServices core_;
    KitServices kit_;
    AccountServices account_;
    QQmlApplicationEngine qml_;
    QQuickWindow* window_ = nullptr;
    Subscription settled_;
};
