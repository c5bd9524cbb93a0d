/*
 * Runs the start-up along one of three paths: local content, a download of the first group, or
 * content that is already cached. The cached path fills `slider` by the clock and loads the scene
 * directly. The other two drive the download panel and meet in `open`, which prepares the scene
 * before activating it. The catalogue update runs on its own beside them.
 */
#include "uikit/navigation/LoadingManager.h"

#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Tween.h"
#include "engine/platform/Device.h"
#include "uikit/navigation/Download.h"
#include "uikit/navigation/SceneKeys.h"

namespace {

const QString packedTogetherGroupLabel = "Login-Home";

/// Counted from the start of the app, so a later return to this scene does not wait again.
constexpr Seconds duration = 2s;

QString targetScene() {
    return Configuration::GetId().isEmpty() ? SceneKeys::login : SceneKeys::home;
}

Task<> updateCatalogue() {
    // The second call is made only when the first says yes, and the log line needs both.
    if (co_await Content::Instance->catalogueHasUpdate() && co_await Content::Instance->updateCatalogue())
        Log::info("The content was updated.");
}

} // namespace

void LoadingManager::Start() {
    appName = Configuration::productName();
    Device::Instance->setOrientation(Device::Orientation::Landscape);
    start(run());
}

Task<> LoadingManager::run() {
    if (LoaderUtil::Instance->LoadUsingLocal) {
        Log::error("::Load Using Local Is Enable::");
        co_await glideAndOpen();
    } else if (co_await Download::isNeeded(packedTogetherGroupLabel)) {
        co_await downloadGroup();
        Log::info("Asset is NOT in Cache !");
    } else {
        co_await openCached();
    }
}

Task<> LoadingManager::openCached() {
    Log::info("Asset is in Cache !");
    Log::info("Group " + packedTogetherGroupLabel + " is already cached, loading directly.");
    // At 0.5 s the bar stands at 0.25. Past two seconds the loop is skipped and the bar goes
    // straight to 1.
    while (Clock::game().now() < duration) {
        slider = Clock::game().now() / duration;
        co_await nextFrame();
    }
    slider = 1;
    CommonUtil::CheckLog("name " + Configuration::GetName());
    Log::info(targetScene() + " LogOut Autometic!!!!!!");
    Scenes::Instance->load(targetScene());
}

Task<> LoadingManager::downloadGroup() {
    const auto result =
        co_await Download::run(packedTogetherGroupLabel, [this](double done) { showProgress(done); });
    // After a failure neither branch runs, so no scene is opened and the panel stays as it was.
    if (result == Download::Result::Downloaded)
        co_await glideAndOpen();
    else if (result == Download::Result::AlreadyThere)
        co_await open();
}

Task<> LoadingManager::glideAndOpen() {
    // Starts where the bar already stands, so that it does not jump back: from 0.4, half-way
    // through the glide gives 0.7.
    const double from = progressBar;
    co_await tween::value(0.2s, QEasingCurve::Linear,
                          [&](double done) { showProgress(from + (1 - from) * done); });
    co_await open();
}

Task<> LoadingManager::open() {
    // Read once, so that the scene prepared is also the one activated.
    const QString key = targetScene();
    Log::info("Loading scene: " + key);
    if (!co_await Scenes::Instance->prepare(key)) {
        Log::error("Failed to load scene: " + key);
        co_return;
    }
    Scenes::Instance->activate(key);
    CommonUtil::ShowToast(key + " loaded successfully!");
}

void LoadingManager::showProgress(double fraction) {
    Log::info("Percent %:" + QString::number(Download::percentOf(fraction)));
    panel = true;
    progressBar = fraction;
    progressText = Download::progressText(fraction);
}

void AddressableUpdater::Start() {
    // On the scene list, so that it outlives a start-up that is over in a moment.
    Scenes::Instance->start(updateCatalogue());
}
