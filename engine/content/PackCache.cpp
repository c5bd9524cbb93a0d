/*
 * Keeps each pack in a folder of its own, in a file named after its hash. install checks the bytes
 * before it writes and clears out other versions afterwards. has and file answer without reading
 * the contents, so it takes discardIfDamaged to notice bytes that were spoiled later.
 */
#include "engine/content/PackCache.h"

#include "engine/Log.h"
#include "engine/content/PackCheck.h"

#include <QCryptographicHash>
#include <QSaveFile>

namespace {

QString sha256(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile creates no folders, and a pack has none before its first install.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // After a short write commit is skipped, and whatever was at the path before stays as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    Log::error("Could not write " + path + ": " + file.errorString());
    return false;
}

} // namespace

Catalogue PackCache::catalogue() const {
    return Catalogue::read(readFile(folder_.filePath("catalogue.json"))).value_or(Catalogue());
}

void PackCache::store(const Catalogue& catalogue) {
    replaceFile(folder_.filePath("catalogue.json"), json::write(catalogue));
}

bool PackCache::has(const Catalogue::Pack& pack) const {
    // A missing file has size 0, which matches no pack from Catalogue::read, as that accepts only
    // sizes above 0.
    return QFileInfo(pathOf(pack)).size() == pack.size;
}

QString PackCache::file(const Catalogue::Pack& pack) const {
    if (has(pack))
        return pathOf(pack);
    // An older version is named after another hash, so it can only be found by its extension.
    const QFileInfoList versions = folderOf(pack).entryInfoList({"*.rcc"}, QDir::Files);
    return versions.isEmpty() ? QString() : versions.first().filePath();
}

bool PackCache::install(const Catalogue::Pack& pack, const QByteArray& bytes) {
    if (bytes.size() != pack.size || sha256(bytes) != pack.sha256) {
        Log::error("The download of " + pack.key + " does not match the catalogue");
        return false;
    }
    if (const QString problem = PackCheck::problem(bytes); !problem.isEmpty()) {
        Log::error("The download of " + pack.key + " is no sound pack: " + problem);
        return false;
    }
    // The older version goes only after the new one is in place, so a failed write still leaves
    // something to mount.
    if (!replaceFile(pathOf(pack), bytes))
        return false;
    for (const QFileInfo& other : folderOf(pack).entryInfoList(QDir::Files)) {
        if (other != QFileInfo(pathOf(pack)))
            QFile::remove(other.filePath());
    }
    return true;
}

bool PackCache::holds(const QString& file) const {
    // The slash keeps a neighbour such as "packs-old" from matching.
    return QFileInfo(file).absoluteFilePath().startsWith(folder_.absoluteFilePath("packs") + '/');
}

void PackCache::discardIfDamaged(const Catalogue::Pack& pack) {
    const QString path = file(pack);
    if (path.isEmpty())
        return;
    // The expected hash is the file's own name, not the one in the catalogue, so an older version
    // that is intact stays.
    if (const QByteArray bytes = readFile(path);
        sha256(bytes) == QFileInfo(path).baseName() && PackCheck::problem(bytes).isEmpty())
        return;
    Log::warning("Discarded the damaged pack " + pack.key);
    QFile::remove(path);
}
