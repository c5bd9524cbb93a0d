/*
 * Forwards a scene's own triggers, a timer or a button, to the scene switcher: the first two
 * classes can only go home, while `LobbyController` passes on whatever index it is given.
 */
#include "uikit/navigation/SceneHelpers.h"

#include "uikit/navigation/GameSelection.h"
#include "uikit/navigation/SceneLoader.h"

void SceneLoadHelper::Start() {
    if (autoLoad)
        after(Seconds(autoLoadDelay.value()), [this] { LoadSceneByIndex(autoLoadSceneIndex); });
}

void SceneLoadHelper::LoadSceneByIndex(int index) {
    constexpr int lobbyIndex = 2;
    if (index == lobbyIndex)
        GameSelection::loadscene();
}

void OpenURLButton::Click() {
    GameSelection::loadscene();
}

void LobbyController::SceneLoad(int index) {
    SceneLoader::Instance->LoadScene(index);
}
