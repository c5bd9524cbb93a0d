/*
 * Drives `Packs` against a sandbox server whose content folder the tests rewrite, with a cache
 * folder that outlives each `Packs` object. `publish` builds a real resource file and a catalogue
 * that matches it, `restart` makes a new `Packs` on the same cache, and `open` mounts the pack and
 * reads its note back through Qt's resource path. The note's text therefore tells which version
 * was mounted. Faults are placed on the server, in the cached files or in the bytes of the pack
 * itself, and `cachedPacks` shows what was left on the disk.
 */
#include "engine/content/Packs.h"

#include "engine/tests/NetworkTest.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <random>

namespace {

// A file that cannot be opened reads as empty bytes, just like an empty file. The path may also be
// a resource path such as ":/art/Home/note.txt".
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion leaves this function alone: a caller goes on after a failed write, with the
// failure recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// A real pack with one file, "note.txt".
QByteArray packWith(const QByteArray& note) {
    const QTemporaryDir folder;
    writeFile(folder.filePath("note.txt"), note);
    writeFile(folder.filePath("pack.qrc"), "<RCC><qresource><file>note.txt</file></qresource></RCC>");
    // `execute` waits until rcc has ended, so the output is complete when it is read below. If rcc
    // wrote nothing, the result is empty bytes.
    QProcess::execute(
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
        {"--binary", "--no-zstd", folder.filePath("pack.qrc"), "-o", folder.filePath("pack.rcc")});
    return readFile(folder.filePath("pack.rcc"));
}

// Size and hash are taken from the bytes as given, so even a spoiled pack gets an entry that
// matches it. The file name carries the first 8 hex digits of the hash, which gives changed
// content a new name.
Catalogue::Pack packOf(const QByteArray& bytes) {
    const QString hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return {"Home", "home-" + hash.left(8) + ".rcc", bytes.size(), hash};
}

// A base class rather than members of the fixture: bases are built in the order listed, so the
// asset folder exists before `NetworkTest` receives its path, and it is removed after the sandbox
// is gone.
struct Folders {
    QTemporaryDir assets;
    QTemporaryDir cache;
};

class PacksTest : protected Folders, public NetworkTest {
protected:
    PacksTest() : NetworkTest({.assets = assets.path()}) {
        publish("first");
        restart();
    }

    /// Replaces the server's content with one pack, "Home".
    void publish(const QByteArray& note) { publishPack(packWith(note)); }

    // The old file has to go before `home` is replaced, as its name is known from there alone.
    // From then on a client that still holds the previous catalogue asks for a file that no longer
    // exists.
    void publishPack(const QByteArray& bytes) {
        QFile::remove(assets.filePath("content/" + home.file));
        home = packOf(bytes);
        writeFile(assets.filePath("content/" + home.file), bytes);
        writeFile(assets.filePath("content/catalogue.json"), json::write(Catalogue{{home}}));
    }

    // `emplace` destroys the old object before it builds the new one, so nothing but the files in
    // the cache carries over.
    void restart(bool local = false) {
        packs.emplace(Packs::Options{assets.path(), cache.path(), sandbox.setting("ContentUrl"), local});
    }

    /// The pack's note after mounting it.
    QByteArray open() { return await(packs->mount("Home", {})) ? readFile(":/art/Home/note.txt") : "failed"; }

    // Walks the subfolders too, as packs lie in a folder named by their key. Names are not
    // filtered, so a visible leftover of a broken install would count as well.
    QStringList cachedPacks() const {
        QStringList files;
        for (QDirIterator it(cache.filePath("packs"), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            files += it.next();
        return files;
    }

    // The entry that was last published. Tests compare sizes with it and derive the server's path
    // from it.
    Catalogue::Pack home;
    // Optional, so that a test can destroy it while a download is still running.
    std::optional<Packs> packs;
};

TEST_F(PacksTest, DownloadsOnceAndThenOpensWithTheServerDown) {
    EXPECT_EQ(await(packs->downloadSize("Home")), home.size);
    double share = 0;
    EXPECT_TRUE(await(packs->download("Home", [&](double now) { share = now; })));
    EXPECT_EQ(share, 1);
    EXPECT_EQ(open(), "first");

    restart();
    // The note must be gone along with the old object, otherwise the last `open` could succeed
    // through the earlier mount and prove nothing about the cache.
    EXPECT_FALSE(QFile::exists(":/art/Home/note.txt"));
    sandbox.setContentDown(true);
    EXPECT_FALSE(await(packs->catalogueHasUpdate()));
    // Zero means that nothing is left to fetch, unlike `nullopt`, which means that the size cannot
    // be told.
    EXPECT_EQ(await(packs->downloadSize("Home")), 0);
    EXPECT_EQ(open(), "first");
}

TEST_F(PacksTest, AQueryFailsWithoutACatalogueOrForAnUnknownPack) {
    sandbox.setContentDown(true);
    EXPECT_EQ(await(packs->downloadSize("Home")), std::nullopt);
    EXPECT_EQ(open(), "failed");
    sandbox.setContentDown(false);
    EXPECT_EQ(await(packs->downloadSize("Other")), std::nullopt);
    EXPECT_EQ(open(), "first");
}

TEST_F(PacksTest, ASpoiledDownloadInstallsNothingAndTheNextTryWorks) {
    const QString path = "content/" + home.file;
    // Four faults for the four tries below, which leaves the fetch in `open` without one. The
    // answer of three times the announced size would push the share past 1 if it were not bounded.
    sandbox.cut(path);
    sandbox.alter(path);
    sandbox.answer(path, 200, QString(home.size * 3, 'x'));
    sandbox.answer(path, 503, "Busy");
    for (int fault = 0; fault < 4; ++fault) {
        EXPECT_FALSE(await(packs->download("Home", [](double share) { EXPECT_LE(share, 1); }))) << fault;
        EXPECT_EQ(cachedPacks().size(), 0) << fault;
    }
    EXPECT_EQ(open(), "first");
}

TEST_F(PacksTest, RequestsShareOneDownloadAndMayLeaveEarly) {
    sandbox.hold("content/home*");
    // Optional, so that the request can be dropped halfway. Its progress callback fails the test
    // if it is ever called.
    std::optional<Running<bool>> leaver(packs->download("Home", [](double) { ADD_FAILURE(); }));
    traffic.settle();
    Running stayer(packs->mount("Home", {}));
    traffic.settle();
    // The request that began the download leaves while the server still holds the answer. The
    // transfer must go on for the mount that joined it.
    leaver.reset();
    sandbox.release();
    traffic.settle();

    EXPECT_TRUE(stayer.outcome.value());
    EXPECT_EQ(sandbox.calls("content/home*").size(), 1);
}

TEST_F(PacksTest, ADownloadThatOutlivesThePacksIsHarmless) {
    sandbox.hold("content/home*");
    Running download(packs->download("Home", [](double) { ADD_FAILURE(); }));
    traffic.settle();
    // The owner goes first and the answer is released afterwards, so the reply arrives with no
    // `Packs` left. Neither the callback nor the cache may notice it.
    packs.reset();
    sandbox.release();
    traffic.settle();
    EXPECT_EQ(cachedPacks().size(), 0);
}

TEST_F(PacksTest, AChangedCatalogueReplacesThePackOnceItCanBeFetched) {
    open();
    EXPECT_FALSE(await(packs->catalogueHasUpdate()));
    publish("second");
    EXPECT_TRUE(await(packs->catalogueHasUpdate()));
    EXPECT_TRUE(await(packs->updateCatalogue()));

    // The device now has the new catalogue but still the old pack. With the server down the old
    // copy counts as complete (size 0) and opens; once the server is back, the full size of the
    // new one is due.
    restart();
    sandbox.setContentDown(true);
    EXPECT_EQ(await(packs->downloadSize("Home")), 0);
    EXPECT_EQ(open(), "first");

    sandbox.setContentDown(false);
    EXPECT_EQ(await(packs->downloadSize("Home")), home.size);
    EXPECT_EQ(open(), "second");
    // The superseded copy has been removed, not kept beside the new one.
    EXPECT_EQ(cachedPacks().size(), 1);
}

TEST_F(PacksTest, AnOutdatedCatalogueFailsOnlyOnce) {
    await(packs->updateCatalogue());
    publish("second");
    // The catalogue in memory names a file that `publish` has deleted. The failed fetch must lead
    // to a fresh catalogue, as the next `open` succeeds without a call to `updateCatalogue`.
    EXPECT_EQ(open(), "failed");
    EXPECT_EQ(open(), "second");
}

TEST_F(PacksTest, APackDamagedOnTheDeviceIsFetchedAgain) {
    open();
    restart();
    // The filler has exactly the size of the real pack, so a comparison of sizes would not notice
    // the damage.
    writeFile(cachedPacks().at(0), QByteArray(home.size, 'x'));
    EXPECT_EQ(open(), "first");
}

/// Spoils a real pack of one file in the ways that would lead Qt's resource loader outside the bytes.
QList<std::pair<const char*, QByteArray>> spoiledPacks() {
    const QByteArray good = packWith("first");
    // Numbers in a compiled resource file are big-endian. The header holds the version at byte 4
    // and the offsets of the tree, the data and the names at 8, 12 and 16.
    const auto at = [&](qsizetype offset) { return qFromBigEndian<quint32>(good.constData() + offset); };
    const quint32 tree = at(8), data = at(12), names = at(16);
    // From version 2 on a node also ends in an 8-byte modification time, hence 22 bytes instead of
    // 14. A node starts with the offset of its name; at byte 10 a folder has the index of its
    // first child and a file the offset of its data.
    const quint32 nodeSize = at(4) >= 2 ? 22 : 14;
    // Overwrites `width` bytes in a copy, highest byte first: the value 2 with width 2 is written
    // as 0 and 2. The good pack stays untouched for the next case.
    const auto spoil = [&](qsizetype offset, quint32 value, int width = 4) {
        QByteArray bytes = good;
        for (int byte = 0; byte < width; ++byte)
            bytes[offset + byte] = char(value >> (8 * (width - 1 - byte)));
        return bytes;
    };
    // Node 0 is the root folder, and its single child follows it directly.
    const qsizetype note = tree + nodeSize;
    return {
        {"a tree beyond the end", spoil(8, 0x7fffff00)},
        {"children beyond the table", spoil(tree + 10, 1000)},
        {"a folder that holds itself", spoil(tree + 10, 0)},
        {"a name beyond the end", spoil(note, 0x7fffff00)},
        {"a name longer than the file", spoil(names + at(note), 0xffff, 2)},
        {"a file beyond the end", spoil(note + 10, 0x7fffff00)},
        {"a file longer than the pack", spoil(data + at(note + 10), 0x7fffff00)},
        {"a name that climbs out",
         [&] {
             // A name is a 2-byte length, a 4-byte hash and then UTF-16 text. Length 2 with two
             // dots from byte 6 on makes it "..". The explicit 4 is needed, as the text begins
             // with a zero byte.
             QByteArray bytes = spoil(names + at(note), 2, 2);
             bytes.replace(names + at(note) + 6, 4, QByteArray("\0.\0.", 4));
             return bytes;
         }()},
        {"a truncated pack", good.left(good.size() - 8)},
        {"no pack at all", QByteArray(64, 'x')},
    };
}

TEST_F(PacksTest, ASpoiledPackIsNeverMountedAndFallsBackAsAFailedDownload) {
    for (const auto& [fault, bytes] : spoiledPacks()) {
        SCOPED_TRACE(fault);
        // The catalogue carries the hash of the spoiled bytes, so size and hash agree and the
        // refusal has to come from the structure of the pack.
        publishPack(bytes);
        EXPECT_EQ(open(), "failed");
        EXPECT_EQ(cachedPacks().size(), 0);
    }
    publish("second");
    EXPECT_EQ(open(), "second");
}

TEST_F(PacksTest, ASpoiledCopyOnTheDeviceIsDeletedAndNotMounted) {
    for (const auto& [fault, bytes] : spoiledPacks()) {
        SCOPED_TRACE(fault);
        // As if an older build had installed it, or it had been spoiled where the catalogue was made.
        home = packOf(bytes);
        // Puts catalogue and copy straight into the cache, without a download. Both must be there
        // before `restart`, and the server is down so that a sound pack cannot be fetched instead.
        PackCache(cache.path()).store(Catalogue{{home}});
        writeFile(cache.filePath("packs/Home/" + home.sha256 + ".rcc"), bytes);
        sandbox.setContentDown(true);
        restart();
        EXPECT_EQ(open(), "failed");
        EXPECT_EQ(cachedPacks().size(), 0);
        EXPECT_TRUE(log.has("Discarded the damaged pack Home"));
        sandbox.setContentDown(false);
    }
}

TEST_F(PacksTest, AKillWhileInstallingLeavesAVerifiedPackOrNone) {
    // Notes that do not compress, so that writing a pack takes a while.
    QByteArrayList notes;
    for (quint32 seed : {1, 2}) {
        QByteArray note(1 << 20, Qt::Uninitialized);
        // Fills the 1 MiB note with 262144 words of 32 bits. The fixed seeds give the same two
        // notes on every run.
        QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(note.data()), note.size() / 4);
        notes += note.toBase64();
    }
    const QByteArrayList bytes{packWith(notes[0]), packWith(notes[1])};
    // The server offers the second note throughout, so `open` can succeed even when the kill left
    // no usable pack.
    publish(notes[1]);
    std::mt19937 random(16);
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE(round);
        // Lets go of the cache before the installer starts to write to it.
        packs.reset();
        const bool killed = killMidway(
            [&](const auto& ready) {
                PackCache installer(cache.path());
                // Installs the two versions in turn without end, so it stops by being killed. Odd
                // rounds begin with the other version. The catalogue is stored before its pack, so
                // a kill between the two leaves an entry whose pack is absent.
                for (int version = round % 2;; version = 1 - version) {
                    const auto pack = packOf(bytes[version]);
                    installer.store(Catalogue{{pack}});
                    installer.install(pack, bytes[version]);
                    ready();
                }
            },
            std::chrono::microseconds(std::uniform_int_distribution(0, 40000)(random)));
        ASSERT_TRUE(killed);

        restart();
        const QByteArray note = open();
        EXPECT_TRUE(notes.contains(note)) << note.left(40).data();
        // An installed file is named by the hash of its content, so a half-written one would show
        // up here as a mismatch.
        for (const QString& file : cachedPacks())
            EXPECT_EQ(packOf(readFile(file)).sha256, QFileInfo(file).baseName());
    }
}

TEST_F(PacksTest, ACatalogueWhoseNamesCouldLeaveTheCacheIsRefused) {
    // Leaves a good catalogue and its pack in the cache, which the check after the loops relies
    // on.
    open();
    using Pack = Catalogue::Pack;
    for (const auto member : {&Pack::key, &Pack::file, &Pack::sha256}) {
        for (const char* name : {"..", "../up", "/root", "a/../../b", "a\\b", ""}) {
            Pack hostile = home;
            hostile.*member = name;
            sandbox.answer("content/catalogue.json", 200, json::write(Catalogue{{hostile}}));
            EXPECT_FALSE(await(packs->updateCatalogue())) << name;
        }
    }
    // After 18 refused catalogues a new `Packs` still finds the good one and its pack, so a
    // refusal has not overwritten what was stored.
    restart();
    EXPECT_EQ(await(packs->downloadSize("Home")), 0);
}

TEST_F(PacksTest, BuiltInAndLocalPacksNeedNoServer) {
    // Has to be written before `restart`: the built-in pack is readable below without a call to
    // `mount`, so it is mounted on construction.
    writeFile(assets.filePath("builtin/common.rcc"), packWith("built in"));
    restart(true);
    EXPECT_EQ(readFile(":/art/common/note.txt"), "built in");
    EXPECT_EQ(await(packs->downloadSize("Home")), 0);
    EXPECT_EQ(open(), "first");
    EXPECT_FALSE(await(packs->mount("Other", {})));
    EXPECT_FALSE(await(packs->catalogueHasUpdate()));
    EXPECT_EQ(sandbox.calls().size(), 0);
}

} // namespace
