#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

/// The app-wide scene switcher: it replaces the scene behind a loading pop-up, and shows the
/// lost-connection panel while there is no network.
class SceneLoader : public Behaviour, public Service<SceneLoader> {
    Q_OBJECT
    /// A switch is in progress.
    SHOWN(bool, loading)
    /// The new scene is being made behind the pop-up, and its pictures decode on the reader's thread.
    SHOWN(bool, building)
    /// Whether the lost-connection panel is showing.
    SHOWN(bool, InternetPenal)

    using Progress = std::function<void(double)>;
    using Completed = std::function<void()>;

    SceneLoader();

    /// Opens a downloaded scene as soon as it is ready; the pop-up finishes above it.
    Q_INVOKABLE void LoadDynamicScene(const QString& sceneName) { LoadDynamicScene(sceneName, {}, {}); }
    void LoadDynamicScene(const QString& sceneName, Progress progress, Completed completed);
    /// Opens a built-in scene once the pop-up's slider is full.
    void LoadScene(const QString& sceneName, Progress progress = {}, Completed completed = {});
    void LoadScene(int index, Progress progress = {}, Completed completed = {});
    void ReLoadCurrentScene();

    static QString GetCurrentSceneName();
    static int GetCurrentSceneBuildIndex();

private:
    enum class Activation { WhenLoaded, HeldBack };

    Task<> switchTo(QString key, Activation activation, Progress progress, Completed completed);

    int switches_ = 0;
};

QML_SERVICE(SceneLoader, SceneLoader)
