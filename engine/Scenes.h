#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "engine/content/Content.h"

struct SceneEntry {
    QString key;
    /// The scene's QML file as "<module folder>/<type>", such as "Crash/CrashScene".
    QString file;
    /// The content pack that holds its pictures and sounds; empty for a built-in scene.
    QString pack;
    /// Set on the scene's root before it starts.
    QVariantMap properties;
};

/// The app's scenes, of which one lives at a time. A key reaches the same scene with and without ".trelo".
class Scenes : public Behaviour, public Service<Scenes> {
    Q_OBJECT

public:
    explicit Scenes(QList<SceneEntry> list) : Service(this), list_(std::move(list)) {}

    /// The scene's place in the list, or -1.
    int buildIndex(const QString& key) const;
    QString keyAt(int buildIndex) const { return list_.value(buildIndex).key; }
    /// The key of the scene that is showing, as the list spells it.
    const QString& current() const { return current_; }
    /// The pack that a scene needs ("" for none). Any other key is taken as the name of a pack.
    QString packOf(const QString& key) const;

    /// Fetches the scene's pack and compiles it. On failure the old scene stays as it is.
    virtual Task<bool> prepare(QString key, Content::Progress progress = {}) = 0;
    /// Replaces the current scene by a prepared one, once the caller has returned to the event loop.
    virtual void activate(const QString& key) = 0;
    /// Ends when every picture of the current scene has been decoded, or after `limit` of waiting.
    virtual Task<> picturesReady(Seconds limit) {
        (void)limit;
        co_return;
    }
    /// Prepares and activates, with nothing shown meanwhile.
    void load(const QString& key) { start(prepareAndActivate(key)); }

signals:
    /// The current scene is about to be destroyed.
    void leaving();
    void opened(const QString& key);

protected:
    QList<SceneEntry> list_;
    QString current_;

private:
    Task<> prepareAndActivate(QString key);
};
