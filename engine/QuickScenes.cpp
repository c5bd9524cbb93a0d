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
