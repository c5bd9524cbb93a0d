#pragma once

#include <QObject>
#include <QUrl>

/// Finds pictures by name in an atlas, which here is a mounted pack.
namespace SpriteAtlasUtil {

/// The picture's address; empty, and logged, when the atlas has none of that name.
QUrl LoadSprite(const QString& atlas, const QString& name);
/// Sets the `source` of every target whose object name is one of the names.
void Assign(const QString& atlas, const QObjectList& targetImages, const QStringList& spriteNames);
void ClearCache();

/// As `LoadSprite`, without the log line.
QUrl find(const QString& atlas, const QString& name);

} // namespace SpriteAtlasUtil
