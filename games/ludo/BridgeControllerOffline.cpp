/*
 * Makes the first bridge built the shared one and, on the scene's opening, passes on its players
 * and room.
 */
#include "games/ludo/BridgeControllerOffline.h"

#include "engine/Scenes.h"

BridgeControllerOffline::BridgeControllerOffline(QObject* parent) : QObject(parent) {
    if (Instance)
        return;
    Instance = this;
    if (Scenes::Instance)
        connect(Scenes::Instance, &Scenes::opened, this, &BridgeControllerOffline::sceneOpened);
}

BridgeControllerOffline::~BridgeControllerOffline() {
    // A later bridge must not clear the first one's pointer when it goes.
    if (Instance == this)
        Instance = nullptr;
}

void BridgeControllerOffline::sceneOpened(const QString& key) {
    if (key == "LS" && StartGameScene)
        StartGameScene(userListOnMatch, roomName);
}
