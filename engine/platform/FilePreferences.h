#pragma once

#include "engine/Subscription.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SecretStore.h"

/// The preferences as a JSON file in a folder, saved shortly after each change. The value of "token" stays
/// out of that file: it goes to a `SecretStore`.
class FilePreferences final : public Preferences {
public:
    FilePreferences(const QString& folder, bool useKeychain);
    ~FilePreferences() override;

    void flush() override;

private:
    void load();
    void noteChange(const QString& key);

    QString file_;
    SecretStore token_;
    bool unsaved_ = false;
    Subscription saveSoon_;
};
