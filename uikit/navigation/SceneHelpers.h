#pragma once

#include "engine/Behaviour.h"

#include <QQuickItem>

// Small things that a scene can place to reach the scene switcher.

/// Opens the lobby, on request or by itself after a delay.
class SceneLoadHelper : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    EDITED(bool, autoLoad)
    /// In seconds.
    EDITED(double, autoLoadDelay)
    EDITED(int, autoLoadSceneIndex)

    void Start() override;
    /// Only index 2, the lobby, opens anything.
    Q_INVOKABLE void LoadSceneByIndex(int index);
};

/// Opens the lobby when its button is clicked.
class OpenURLButton : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Click();
};

/// Holds a group of buttons that open built-in scenes.
class LobbyController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SceneLoad(int index);
    Q_INVOKABLE void SetControlActivity(bool active) { setEnabled(active); }
};
