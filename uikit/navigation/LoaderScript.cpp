/*
 * Decides at each tap whether a lobby tile downloads or opens its scene. A tap comes in at
 * `AddressableDownload`, which opens the scene at once in local mode and otherwise hands the key
 * to the tile's own coroutine. That one asks `Download` first, and moves the tile's panel, bar and
 * text along.
 */
#include "uikit/navigation/LoaderScript.h"

#include "core/CommonUtil.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"
#include "uikit/navigation/Download.h"
#include "uikit/navigation/SceneLoader.h"

Task<> LoaderScript::check(QString key) {
    const QString scene = AddressableDownload::sceneOf(key);
    if (!co_await Download::isNeeded(scene)) {
        Log::info("Group " + key + " is already downloaded.");
        showPanel(false);
        // True for a key that `sceneOf` has no entry for, such as a scene's own name.
        if (scene == key)
            Log::info("Name of Load Scene:" + key);
        SceneLoader::Instance->LoadDynamicScene(scene);
        co_return;
    }

    showPanel(true);
    const auto result = co_await Download::run(scene, [this](double done) { showProgress(done); });
    showPanel(false);
    // Nothing is opened here, and the other two results only hide the panel: the next tap asks
    // `isNeeded` again and opens the scene once it says no.
    if (result == Download::Result::Downloaded)
        CommonUtil::ShowToast("Download Successfully...");
}

void LoaderScript::showPanel(bool shown) {
    downloading = shown;
    alpha = shown ? 180.0 / 255 : 1;
}

void LoaderScript::showProgress(double fraction) {
    Log::info("Percent %:" + QString::number(Download::percentOf(fraction)) +
              "Progress %:" + floatText(fraction));
    slider = fraction;
    text = Download::progressText(fraction);
}

void AddressableDownload::CheckAndDownload(const QString& key, LoaderScript* tile) {
    if (!LoaderUtil::Instance->LoadUsingLocal)
        return tile->CheckAndDownload(key);
    Log::error("LoadUsingLocal");
    SceneLoader::Instance->LoadDynamicScene(sceneOf(key));
}

void AddressableDownload::LoadPoker() {
    Scenes::Instance->load("pokertable");
}

void AddressableDownload::LoadRummyTournamentList() {
    Scenes::Instance->load("Select_Tournament");
}

QString AddressableDownload::sceneOf(const QString& key) {
    static const QHash<QString, QString> scenes = {{"point", "PointTable.trelo"},
                                                   {"pool", "Join_Table(Pool).trelo"},
                                                   {"deal", "Join_Table(Deal).trelo"},
                                                   {"teenpatti", "TeenPatti_GamePlay.trelo"}};
    // An unlisted key is its own scene: "pool" gives "Join_Table(Pool).trelo", while
    // "HomePage.trelo" comes back unchanged.
    return scenes.value(key, key);
}
