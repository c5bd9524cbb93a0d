#include "engine/QuickScenes.h"

#include "engine/Log.h"

#include <QQmlEngine>
#include <QtQuick/private/qquickpixmapcache_p.h>

namespace {

// QQuickImageBase::Status, which is not public.
constexpr int imageLoading = 2;

int loadingBelow(const QQuickItem* item) {
    int loading =
        item->inherits("QQuickImageBase") && item->property("status").toInt() == imageLoading ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        loading += loadingBelow(child);
    return loading;
}

} // namespace

void QuickScenes::close() {
    stopRoutines();
    emit leaving();
    outgoing_.reset();
    scene_.reset();
    components_.clear();
    host_ = nullptr;
}

Task<bool> QuickScenes::prepare(QString key, Content::Progress progress) {
    const int index = buildIndex(key);
    if (index < 0) {
        Log::error("There is no scene " + key);
        co_return false;
    }
    if (!progress)
        progress = [](double) {};

    const SceneEntry scene = list_[index];
    if (!scene.pack.isEmpty() && !co_await Content::Instance->mount(scene.pack, progress))
        co_return false;
    if (!host_)
        co_return false;
    if (const QQmlComponent& component = componentOf(scene); !component.isReady()) {
        Log::error(component.errorString());
        co_return false;
    }
    progress(1);
    co_return true;
}

void QuickScenes::activate(const QString& key) {
    // The caller is usually part of the scene that is about to go.
    const auto replace = [this, scene = list_.at(buildIndex(key))] { replaceWith(scene); };
    QMetaObject::invokeMethod(this, replace, Qt::QueuedConnection);
}

QQmlComponent& QuickScenes::componentOf(const SceneEntry& scene) {
    auto& component = components_[scene.file];
    if (!component)
        component = std::make_unique<QQmlComponent>(qmlEngine(host_), QUrl(root_ + scene.file + ".qml"));
    return *component;
}

void QuickScenes::replaceWith(const SceneEntry& scene) {
    if (!host_)
        return;
    const int replacement = ++replacements_;
    // The old scene goes first: it closes its socket and puts back what it changed, such as the orientation.
    emit leaving();
    outgoing_.reset();
    if (!scene_) {
        build(scene);
        return;
    }
    scene_.reset();
    qmlEngine(host_)->collectGarbage();
    // The new one is made in the next turn, so that no one frame both tears down a scene and builds one.
    const auto built = [this, scene, replacement] {
        if (replacement == replacements_)
            build(scene);
    };
    QMetaObject::invokeMethod(this, built, Qt::QueuedConnection);
}

void QuickScenes::build(const SceneEntry& scene) {
    if (!host_)
        return;
    current_ = scene.key;
    QVariantMap properties = scene.properties;
    properties["parent"] = QVariant::fromValue(host_.data());
    QQmlComponent& component = componentOf(scene);
    scene_.reset(component.createWithInitialProperties(properties));
    // The new scene has taken what it shares with the old one from Qt's cache of pictures; the rest of the
    // old one's would linger there, textures and all, until the cache grows past its bound.
    QQuickPixmap::purgeCache();
    if (scene_)
        Log::info("Opened scene: " + scene.key);
    else
        Log::error(component.errorString());
    emit opened(scene.key);
}

Task<> QuickScenes::activateBehind(QString key, Seconds limit) {
    const int index = buildIndex(key);
    if (index < 0 || !host_)
        co_return;
    // The caller is usually part of the scene that is about to go.
    co_await nextFrame();
    const int replacement = ++replacements_;
    emit leaving();
    outgoing_ = std::move(scene_);
    build(list_.at(index));
    // Drawn at no opacity, it is laid out and its pictures arrive while the old one still shows. It lies
    // under the old one meanwhile, so that a tap goes to what the player sees rather than to a button not yet
    // shown.
    const QPointer incoming = qobject_cast<QQuickItem*>(scene_.get());
    const qreal z = incoming ? incoming->z() : 0;
    if (incoming) {
        incoming->setOpacity(0);
        if (const auto* old = qobject_cast<QQuickItem*>(outgoing_.get()))
            incoming->setZ(old->z() - 1);
    }
    co_await picturesReady(limit);
    if (replacement != replacements_)
        co_return;
    if (incoming) {
        incoming->setZ(z);
        incoming->setOpacity(1);
    }
    // The old one goes in the next turn, so that no one frame both shows the new scene and tears it down.
    if (auto* old = qobject_cast<QQuickItem*>(outgoing_.get()))
        old->setVisible(false);
    const auto dropped = [this, replacement] {
        if (replacement != replacements_ || !outgoing_)
            return;
        outgoing_.reset();
        if (host_)
            qmlEngine(host_)->collectGarbage();
        // What only the old one showed would linger in Qt's cache of pictures.
        QQuickPixmap::purgeCache();
    };
    QMetaObject::invokeMethod(this, dropped, Qt::QueuedConnection);
}

int QuickScenes::picturesLoading() const {
    const auto* root = qobject_cast<const QQuickItem*>(scene_.get());
    return root ? loadingBelow(root) : 0;
}

Task<> QuickScenes::picturesReady(Seconds limit) {
    // The pictures come from the reader's thread; a frame is the soonest that one can be shown.
    Seconds waited = 0s;
    while (const int loading = picturesLoading()) {
        if (waited >= limit) {
            Log::warning(QString::number(loading) + " pictures of " + current_ + " are still loading");
            co_return;
        }
        waited += co_await nextFrame();
    }
}
