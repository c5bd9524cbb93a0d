/*
 * Finds scenes by key and runs the plain load, which activates a scene only after its preparation
 * succeeded.
 */
#include "engine/Scenes.h"

#include "engine/Log.h"

namespace {
QString bare(const QString& key) {
    const QString extension = ".trelo";
    return key.endsWith(extension) ? key.chopped(extension.size()) : key;
}
} // namespace

int Scenes::buildIndex(const QString& key) const {
    for (int index = 0; index < list_.size(); ++index) {
        // Both sides lose the extension, so either spelling matches; the first match wins.
        if (bare(list_[index].key) == bare(key))
            return index;
    }
    return -1;
}

QString Scenes::packOf(const QString& key) const {
    const int index = buildIndex(key);
    return index < 0 ? key : list_[index].pack;
}

// The key is taken by value because the coroutine can outlive the caller's string.
Task<> Scenes::prepareAndActivate(QString key) {
    if (co_await prepare(key))
        activate(key);
    else
        Log::error("Failed to load scene: " + key);
}
