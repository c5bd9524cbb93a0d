/*
 * Sets the device up for the run and passes toasts and scene names on.
 */
#include "core/LoaderUtil.h"

#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "engine/Scenes.h"
#include "engine/platform/Device.h"

// Reads the settings at once, so they must be installed before this is built; CoreServices does so
// through its first member.
LoaderUtil::LoaderUtil() : Service(this), LoadUsingLocal(Configuration::deployment().LoadUsingLocal) {
    Device::Instance->setRunInBackground(true);
    Device::Instance->setKeepAwake(true);
    connect(Device::Instance, &Device::quitting, this, [] { Device::Instance->setKeepAwake(false); });
}

void LoaderUtil::ShowToast(const QString& message) const {
    CommonUtil::ShowToast(message);
}

void LoaderUtil::LoadScene(const QString& name) const {
    Scenes::Instance->load(name + ".trelo");
}
