/*
 * Reads a JSON file into the inherited map at construction and writes the whole map back after a
 * short delay, on `flush` or on destruction. Each change arrives through the `changed` signal. A
 * token goes to its own store at once, and the JSON keeps just an empty entry that marks its
 * presence.
 */
#include "engine/platform/FilePreferences.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString tokenKey = "token";
// Long enough to write a login's dozen keys in one go.
constexpr auto saveDelay = 200ms;
} // namespace

FilePreferences::FilePreferences(const QString& folder, bool useKeychain)
    : file_(QDir(folder).absoluteFilePath("preferences.json")),
      token_(QDir(folder).absoluteFilePath(tokenKey), useKeychain) {
    // The folder must exist before the first save, as saving a file does not create it.
    QDir().mkpath(folder);
    load();
    connect(this, &Preferences::changed, this, &FilePreferences::noteChange);
}

FilePreferences::~FilePreferences() {
    flush();
}

void FilePreferences::flush() {
    saveSoon_.cancel();
    if (!unsaved_)
        return;
    QJsonObject object;
    for (const auto& [key, value] : values_.asKeyValueRange())
        object[key] = key == tokenKey ? QString() : value;
    // After a failed save the changes still count as unsaved, so the next `flush` tries again.
    unsaved_ = !replacePrivateFile(file_, QJsonDocument(object).toJson());
}

void FilePreferences::load() {
    QFile file(file_);
    if (!file.exists())
        return;
    const QJsonDocument document =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
    if (!document.isObject()) {
        const QString aside = file_ + ".corrupt";
        // QFile::rename does not overwrite, so an earlier set-aside file has to go first.
        QFile::remove(aside);
        file.rename(aside);
        Log::warning("The preferences could not be read and were set aside as " + aside);
        return;
    }

    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        values_.insert(entry.key(), entry.value().toString());

    // The file says whether there is a token, so one that a locked keychain failed to erase stays unused.
    if (values_.remove(tokenKey) > 0) {
        // When no token can be read the key stays absent, so `has` gives false instead of true
        // with an empty text.
        if (const auto token = token_.read())
            values_.insert(tokenKey, *token);
    }
}

void FilePreferences::noteChange(const QString& key) {
    // The signal carries only the key. The map is already updated by then, so `has` tells a set
    // from a removal.
    if (key == tokenKey && has(key))
        token_.write(text(key));
    else if (key == tokenKey)
        token_.erase();

    unsaved_ = true;
    saveSoon_ = Clock::network().after(saveDelay, [this] { flush(); });
}
