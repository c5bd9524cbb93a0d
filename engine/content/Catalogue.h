#pragma once

#include "engine/Record.h"

/// The list of content packs, as "catalogue.json" gives it.
struct Catalogue {
    struct Pack {
        QString key;
        QString file;
        qint64 size = 0;
        QString sha256;
        RECORD(key, file, size, sha256)

        bool operator==(const Pack&) const = default;
    };

    QList<Pack> packs;
    RECORD(packs)

    /// Nothing unless there are packs and each has a plain key and file name, a sane size and a hash.
    static std::optional<Catalogue> read(const QByteArray& text);

    std::optional<Pack> find(const QString& key) const;
    bool operator==(const Catalogue&) const = default;
};
