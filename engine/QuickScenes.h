#pragma once

#include "engine/Scenes.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <map>

/// Scenes as QML items inside one host item.
class QuickScenes final : public Scenes {
public:
    /// A scene's file is looked for below `root`.
    QuickScenes(QList<SceneEntry> list, QString root) : Scenes(std::move(list)), root_(std::move(root)) {}

    /// Scenes are made by the host's QML engine. Call `close()` before that goes.
    void showIn(QQuickItem* host) { host_ = host; }
    void close();

    Task<bool> prepare(QString key, Content::Progress progress) override;
    void activate(const QString& key) override;
    Task<> picturesReady(Seconds limit) override;

private:
    QQmlComponent& componentOf(const SceneEntry& scene);
    void replaceWith(const SceneEntry& scene);
    void build(const SceneEntry& scene);
    /// How many of the scene's pictures are still being decoded.
    int picturesLoading() const;

    QString root_;
    QPointer<QQuickItem> host_;
    std::map<QString, std::unique_ptr<QQmlComponent>> components_;
    std::unique_ptr<QObject> scene_;
    // Counts replacements, so that a build overtaken by a newer one is dropped.
    int replacements_ = 0;
};
