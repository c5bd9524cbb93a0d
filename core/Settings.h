#pragma once

#include <QJsonObject>
#include <QString>

/// What a deployment decides: where the servers are, and the API token. None of it is compiled in.
struct Settings {
    /// The administration server, ending in "/".
    QString BaseUrl;
    /// The live-table server, without a trailing "/".
    QString BaseSocketUrl;
    /// The folder of the content catalogue and its packs, ending in "/".
    QString ContentUrl;
    /// The public website, ending in "/".
    QString WebsiteUrl;
    /// Sent as the "Token" header. Never logged or shown.
    QString TokenLoginHeader;
    /// Takes the packs from the app's own folder instead of downloading them.
    bool LoadUsingLocal = false;

    /// A setting that only one feature knows and that may be left out.
    QString optional(const QString& name, const QString& fallback = {}) const {
        return all[name].toString(fallback);
    }

    /// Throws a `Failure` that names the setting that is missing or malformed.
    static Settings parse(const QByteArray& json);
    static Settings read(const QString& path);

    QJsonObject all;
};
