/*
 * Runs FilePreferences against a real temporary folder and restarts it to see what reached the
 * disk. The tests cover the delayed save, the separate token, a corrupt file and a kill during
 * saving. A manual clock moves the save delay, and no keychain is used, so the token lands in a
 * file.
 */
#include "engine/platform/FilePreferences.h"

#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>

namespace {

struct StoredPreferences : testing::Test {
    void restart() {
        // Destroying the old store flushes it, so the new one loads even changes whose delay has
        // not passed.
        store.reset();
        store.emplace(folder.path(), false);
    }

    QByteArray contentOf(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "";
    }

    // The order of these members matters: the store needs the installed clock, and since members
    // are destroyed in reverse, it makes its last save while the folder still exists.
    ManualClock clock;
    Subscription installed = Clock::install(clock, clock);
    LogLines log;
    QTemporaryDir folder;
    std::optional<FilePreferences> store{std::in_place, folder.path(), false};
};

TEST_F(StoredPreferences, AreSavedShortlyAfterAChangeAndAtTheEnd) {
    store->set("name", "Åsa ₹");
    clock.advance(1s);
    EXPECT_TRUE(contentOf("preferences.json").contains("Åsa ₹"));

    // The clock does not advance after this, so only the restart can save it. Reading "on" below
    // would mean that the empty value was lost.
    store->set("sound", "");
    restart();
    EXPECT_EQ(store->text("name"), "Åsa ₹");
    EXPECT_EQ(store->text("sound", "on"), "");
}

TEST_F(StoredPreferences, KeepTheTokenApartForItsOwnerOnlyUntilLogout) {
    store->set("token", "s3cret");
    restart();
    EXPECT_EQ(store->text("token"), "s3cret");
    EXPECT_FALSE(contentOf("preferences.json").contains("s3cret"));
    EXPECT_FALSE(QFile::permissions(folder.filePath("token")) & (QFile::ReadGroup | QFile::ReadOther));

    store->clear();
    // No advance is needed, as the token is erased at once and not with the delayed save.
    EXPECT_FALSE(QFile::exists(folder.filePath("token")));
    restart();
    EXPECT_FALSE(store->has("token"));
}

TEST_F(StoredPreferences, ACorruptStoreIsSetAsideAndAFreshOneWorks) {
    // The store has nothing unsaved here, so its flush on restart does not overwrite the broken
    // text.
    replacePrivateFile(folder.filePath("preferences.json"), R"({"id": "7)");
    restart();
    EXPECT_TRUE(log.has("set aside"));
    EXPECT_EQ(contentOf("preferences.json.corrupt"), R"({"id": "7)");

    store->set("id", "8");
    restart();
    EXPECT_EQ(store->text("id"), "8");
}

TEST_F(StoredPreferences, AKillWhileSavingLeavesTheLastSaveOrTheNewOne) {
    // Large enough that a kill often lands inside a write.
    const QString history(256 << 10, 'h');
    // A fixed seed repeats the same sequence of kill delays.
    std::mt19937 random(16);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const int before = store->integer("wallet");
        const bool killed = killMidway(
            [&](const auto& ready) {
                for (int wallet = before + 1;; ++wallet) {
                    store->set("token", "token-" + QString::number(wallet));
                    store->set("history", history + QString::number(wallet));
                    store->setInteger("wallet", wallet);
                    store->flush();
                    // Called after a full flush, so by then a wallet above `before` is on the
                    // disk.
                    ready();
                }
            },
            std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
        ASSERT_TRUE(killed);

        store.reset();
        store.emplace(folder.path(), false);
        EXPECT_FALSE(QFile::exists(folder.filePath("preferences.json.corrupt")));
        const int wallet = store->integer("wallet");
        EXPECT_GT(wallet, before);
        // Both values share one file, so a wallet of 5 must come with a history ending in 5. The
        // token is written to its own file before them and may be one ahead, so only its prefix is
        // checked.
        EXPECT_EQ(store->text("history"), history + QString::number(wallet));
        EXPECT_TRUE(store->text("token").startsWith("token-"));
    }
}

} // namespace
