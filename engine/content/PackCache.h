#pragma once

#include "engine/content/Catalogue.h"

#include <QDir>

/// The downloaded content on the device: the catalogue, and each pack as "packs/<key>/<sha256>.rcc". Every
/// file is moved into place whole.
class PackCache {
public:
    explicit PackCache(const QString& folder) : folder_(folder) {}

    /// Empty when there is none, or none that can be read.
    Catalogue catalogue() const;
    void store(const Catalogue& catalogue);

    /// Whether this very version is installed.
    bool has(const Catalogue::Pack& pack) const;
    /// The file of whichever version is installed; empty for none.
    QString file(const Catalogue::Pack& pack) const;
    /// Checks the bytes against the pack's size, hash and structure, and replaces any older version with
    /// them.
    bool install(const Catalogue::Pack& pack, const QByteArray& bytes);
    /// Removes the installed file if it no longer has the hash that it was installed with, or is no sound
    /// pack.
    void discardIfDamaged(const Catalogue::Pack& pack);
    /// Whether the file is one of the cache's.
    bool holds(const QString& file) const;

private:
    QDir folderOf(const Catalogue::Pack& pack) const { return folder_.filePath("packs/" + pack.key); }
    QString pathOf(const Catalogue::Pack& pack) const {
        return folderOf(pack).filePath(pack.sha256 + ".rcc");
    }

    QDir folder_;
};
