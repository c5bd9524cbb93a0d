/*
 * Turns JSON settings into a checked Settings value, or throws a Failure at the first fault. The
 * file reader hands its bytes to the parser, which keeps the whole object and fills the named
 * members from it through the helpers above it, so a caller never gets a half-filled value.
 */
#include "core/Settings.h"

#include "engine/Record.h"
#include "engine/Task.h"
#include "engine/net/Http.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

QString required(const QJsonObject& settings, const QString& name) {
    // A value that is not a string reads as empty, so a number here counts as missing too.
    const QString value = settings[name].toString();
    if (value.isEmpty())
        throw Failure("The setting " + name + " is missing.");
    return value;
}

void checkAddress(const QString& name, const QString& value) {
    const QUrl url(value, QUrl::StrictMode);
    // Paths are appended to these addresses as text and would land inside a query or fragment, so
    // neither is accepted.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        !isSecureAddress(url))
        throw Failure("The setting " + name + " must be an https address (http only on loopback).");
}

/// The address without trailing slashes.
QString address(const QJsonObject& settings, const QString& name) {
    QString value = required(settings, name);
    checkAddress(name, value);
    while (value.endsWith('/'))
        value.chop(1);
    return value;
}

} // namespace

Settings Settings::parse(const QByteArray& json) {
    const QJsonValue value = json::parse(json);
    if (!value.isObject())
        throw Failure("The settings are not a JSON object.");

    Settings settings;
    settings.all = value.toObject();
    settings.BaseUrl = address(settings.all, "BaseUrl") + '/';
    settings.BaseSocketUrl = address(settings.all, "BaseSocketUrl");
    settings.ContentUrl = address(settings.all, "ContentUrl") + '/';
    settings.WebsiteUrl = address(settings.all, "WebsiteUrl") + '/';

    // The Ludo services' addresses may be left out or empty; tokens go to them as to the others.
    for (const char* name : {"LudoOldApiUrl", "LudoOldSocketUrl"}) {
        if (const QString value = settings.optional(name); !value.isEmpty())
            checkAddress(name, value);
    }
    // An absent list passes as an empty array. An entry that is not a string reads as empty and
    // fails the check.
    for (const QJsonValue value : std::as_const(settings.all)["LudoServerUrls"].toArray())
        checkAddress("LudoServerUrls", value.toString());

    settings.TokenLoginHeader = required(settings.all, "TokenLoginHeader");
    // The pattern is anchored with \z because $ would also accept a line break after the last
    // character.
    if (!settings.TokenLoginHeader.contains(QRegularExpression(R"(\A[0-9a-f]{128}\z)")))
        throw Failure("The setting TokenLoginHeader must be 128 lowercase hexadecimal characters.");

    // The type is checked first because toBool alone would quietly read "yes" as false.
    const QJsonValue local = value["LoadUsingLocal"];
    if (!local.isUndefined() && !local.isBool())
        throw Failure("The setting LoadUsingLocal must be true or false.");
    settings.LoadUsingLocal = local.toBool();
    return settings;
}

Settings Settings::read(const QString& path) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Failure("Cannot read the settings file " + path + ": " + file.errorString());
    return parse(file.readAll());
}
