#pragma once

#include "core/CoreServices.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Reachability.h"
#include "tests/support/FakeNetwork.h"
#include "tests/support/Fakes.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

#include <QTemporaryDir>

/// The core services on fakes, for testing a manager without a screen or a server: feed replies and
/// events in, then check its state and what it sent.
class CoreFixture : public testing::Test {
protected:
    CoreFixture() {
        QObject::connect(&core.toasts, &Toasts::toasted, [this](const QString& text) { toasts += text; });
    }

    /// Stores player 7 with the token "secret-token".
    void logIn(const QString& wallet = "1000.00") {
        preferences.set("id", "7");
        preferences.set("token", "secret-token");
        preferences.set("name", "Asha");
        preferences.set("wallet", wallet);
    }

    LogLines log;
    ManualClock clock;
    Subscription installed = Clock::install(clock, clock);
    Assets assets{assetFolder()};
    QTemporaryDir storageFolder;
    Storage storage{storageFolder.path()};
    Random random{1};
    Preferences preferences;
    Reachability reachability;
    FakeHttp http;
    FakeSockets sockets;
    FakeDevice device;
    FakeSound sound;
    FakeScenes scenes;
    QStringList toasts;
    CoreServices core{{.BaseUrl = "https://admin.test/",
                       .BaseSocketUrl = "https://live.test",
                       .ContentUrl = "https://content.test/",
                       .WebsiteUrl = "https://site.test/",
                       .TokenLoginHeader = QString(128, 'a')}};
};
