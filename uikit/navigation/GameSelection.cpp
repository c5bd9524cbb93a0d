/*
 * Sends the lobby's requests to `SceneLoader`, which switches behind its pop-up, while Ludo goes
 * straight to `Scenes` and depends on the flag in `ProfileManager`.
 */
#include "uikit/navigation/GameSelection.h"

#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "engine/Scenes.h"
#include "uikit/navigation/ProfileManager.h"
#include "uikit/navigation/SceneKeys.h"
#include "uikit/navigation/SceneLoader.h"

void GameSelection::loaddynamicscenebyname(const QString& scenename) {
    SceneLoader::Instance->LoadDynamicScene(scenename);
}

void GameSelection::loadscene() {
    loaddynamicscenebyname(SceneKeys::home);
}

void GameSelection::loadscenebyname(const QString& scenename) {
    SceneLoader::Instance->LoadScene(scenename);
}

void GameSelection::PracticeRummy() {
    Configuration::Getpointplayer.set("2");
    Configuration::Getpointboot.set("00");
    loaddynamicscenebyname("Rummy_13.trelo");
}

void GameSelection::OpenLudo() {
    // Sets the flag and tests its old value in one step: the first call finds false and opens the
    // splash, later ones open the menu.
    if (std::exchange(ProfileManager::Instance->ludoloaded, true))
        return Scenes::Instance->load("MenuScene");
    CommonUtil::ShowToast("Loading...");
    Scenes::Instance->load("LoginSplash");
}

void GameSelection::ShowComingSoon() {
    CommonUtil::ShowToast("Coming Soon");
}
