/*
 * Sends a back press to the newest enabled claim, or else quits or loads the first scene. Each
 * `BackKey` enters and leaves the shared `claims_` list itself.
 */
#include "uikit/navigation/BackButton.h"

#include "engine/Scenes.h"
#include "engine/platform/Device.h"
#include "uikit/navigation/SceneLoader.h"

BackKey::BackKey(QObject* parent) : QObject(parent) {
    // The notifier runs only on a change, so the initial value is applied here.
    follow();
}

BackKey::~BackKey() {
    if (BackButton::Instance)
        BackButton::Instance->claims_.removeOne(this);
}

void BackKey::follow() {
    if (!BackButton::Instance)
        return;
    // Removing first prevents duplicates and moves a re-enabled key to the end, where `press`
    // looks.
    BackButton::Instance->claims_.removeOne(this);
    if (enabled)
        BackButton::Instance->claims_ += this;
}

BackButton::BackButton() : Service(this) {
    connect(Device::Instance, &Device::backPressed, this, &BackButton::press);
}

void BackButton::press() {
    // The loading pop-up takes no taps, and no key either.
    if (SceneLoader::Instance->loading)
        return;
    if (!claims_.isEmpty())
        emit claims_.last()->pressed();
    else if (defaultBehavior || SceneLoader::GetCurrentSceneBuildIndex() == 0)
        Device::Instance->quit();
    else
        Scenes::Instance->load(Scenes::Instance->keyAt(0));
}
