/*
 * Resolves picture names in an atlas to qrc addresses and sets them on objects matched by name.
 * Both the single lookup and the bulk assignment go through one function that fills a shared
 * cache.
 */
#include "core/SpriteAtlasUtil.h"

#include "engine/Log.h"

#include <QFile>
#include <QHash>
#include <QVariant>

namespace SpriteAtlasUtil {

namespace {
// Keyed by the full resource path, so the same name in two atlases stays apart.
QHash<QString, QUrl> cachedSprites;
}

QUrl find(const QString& atlas, const QString& name) {
    const QString path = ":/art/" + atlas + '/' + name + "@2x.png";
    // Only hits are stored. A missing picture is looked for again on each call, so it is found
    // once its pack is mounted; a found one is not checked again until ClearCache.
    if (!cachedSprites.contains(path) && QFile::exists(path))
        cachedSprites.insert(path, QUrl("qrc" + path));
    return cachedSprites.value(path);
}

QUrl LoadSprite(const QString& atlas, const QString& name) {
    if (atlas.isEmpty()) {
        Log::error("SpriteAtlas is null. Please provide a valid Sprite Atlas.");
        return {};
    }
    const QUrl sprite = find(atlas, name);
    if (sprite.isEmpty())
        Log::info("Sprite '" + name + "' not found in the provided Sprite Atlas.");
    return sprite;
}

void Assign(const QString& atlas, const QObjectList& targetImages, const QStringList& spriteNames) {
    if (targetImages.isEmpty())
        return Log::error("No target images or renderers provided. Please provide at least one target.");
    if (spriteNames.isEmpty())
        return Log::error("No sprite names provided. Please provide at least one sprite name.");

    // Several targets may share an object name; the multi-hash keeps them all, and each gets the
    // picture.
    QMultiHash<QString, QObject*> targets;
    for (QObject* target : targetImages) {
        if (target)
            targets.insert(target->objectName(), target);
        else
            Log::info("Null target image found in the targetImages array.");
    }
    for (const QString& name : spriteNames) {
        const QUrl sprite = LoadSprite(atlas, name);
        if (sprite.isEmpty()) {
            Log::info("Failed to load sprite: " + name);
            // The targets of a name without a picture keep the source they had.
            continue;
        }
        if (!targets.contains(name))
            Log::info("No matching targets found for sprite name: " + name);
        for (QObject* target : targets.values(name))
            target->setProperty("source", sprite);
    }
}

void ClearCache() {
    cachedSprites.clear();
    Log::info("SpriteAtlasUtil: Cache cleared.");
}

} // namespace SpriteAtlasUtil
