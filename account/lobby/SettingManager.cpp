#include "account/lobby/SettingManager.h"

#include "core/AudioManager.h"
#include "core/Configuration.h"
#include "engine/platform/Device.h"

void SettingManager::wake() {
    AudioManager::Instance->storeDefaults();
    AudioManager::Instance->setMusic(Configuration::GetMusic() == "on");
}

void SettingManager::PrivacyButton() {
    Device::Instance->openUrl(Configuration::PrivacyAndpolicy);
}

void SettingManager::TurmsConditionButton() {
    Device::Instance->openUrl(Configuration::TermsAndCondititon);
}
