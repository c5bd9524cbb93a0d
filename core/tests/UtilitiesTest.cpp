/*
 * Drives picture loading, popups, the object pool, the dispatcher, the internet watch and the
 * atlas helpers through the services that the fixture sets up. A test starts something, feeds in a
 * reply, a state or a step of the manual clock, lets the main thread process its events, and then
 * checks the result. Running the events is a step of its own, so several tests also check what
 * holds before it. Decoding happens on other threads that don't follow the manual clock, so those
 * tests wait in real time.
 */
#include "core/ObjectPoolUtil.h"
#include "core/OpenPopup.h"
#include "core/PopUpUtil.h"
#include "core/SpriteAnimationLoader.h"
#include "core/SpriteAtlasUtil.h"
#include "core/tests/CoreFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QResource>
#include <QTemporaryFile>

#include <thread>

namespace {

using testing::ElementsAre;
using Utilities = CoreFixture;

QByteArray pngBytes() {
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The buffer needs no opening here, as Qt's image writer opens a closed device itself.
    QBuffer buffer;
    picture.save(&buffer, "png");
    return buffer.data();
}

TEST_F(Utilities, APictureThatCannotBeHadComesBackNull) {
    const Running bare(core.images.GetSpriteFromURLAsync(Configuration::ProfileImage.file("")));
    EXPECT_TRUE(bare.outcome->isNull() && http.calls.empty());

    // A well-formed SVG in a successful reply ends like the 404: with a null picture, and without
    // the test having to run any events.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)";
    for (const HttpResponse& response : {HttpResponse{404, "Not Found"}, HttpResponse{200, "OK", svg}}) {
        const Running picture(core.images.portrait("a.png"));
        http.respond("a.png", response);
        EXPECT_TRUE(picture.outcome->isNull());
    }
}

/// Lets the main thread take what other threads hand it until `done`, for at most a few seconds.
bool settles(const std::function<bool()>& done) {
    for (int turn = 0; turn < 5000 && !done(); ++turn) {
        QCoreApplication::processEvents();
        // Processing events returns at once when there are none, so the real sleep gives the other
        // threads time to work.
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more because the last turn of the loop may have brought the result.
    return done();
}

TEST_F(Utilities, APortraitIsFetchedOnceAndWithoutTheToken) {
    const Running first(core.images.portrait("a.png"));
    http.reply("data/post/a.png", pngBytes());
    ASSERT_TRUE(settles([&] { return first.done(); }));
    // No events are run for the second request, so its picture has to be there at once, from what
    // the first one left behind.
    const Running second(core.images.portrait("a.png"));
    EXPECT_EQ(second.outcome->size(), QSize(4, 2));
    ASSERT_EQ(http.calls.size(), 1);
    EXPECT_TRUE(http.calls[0].headers.isEmpty());
}

TEST_F(Utilities, APortraitIsDecodedOnceAtItsShownSizeAwayFromTheMainThread) {
    QImage photo(1600, 800, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "jpeg");

    const qint64 before = PictureFile::decodes();
    const Running portrait(core.images.portrait("b.jpg"));
    http.reply("data/post/b.jpg", bytes);
    // No events have run since the reply, so a finished portrait here would mean that it was
    // decoded within the reply.
    EXPECT_FALSE(portrait.done()) << "the main thread goes on while the photo is decoded";
    ASSERT_TRUE(settles([&] { return portrait.done(); }));
    // Both sides shrink by the same factor: 1600 * 0.12 = 192 and 800 * 0.12 = 96.
    EXPECT_EQ(portrait.outcome->size(), QSize(192, 96));
    EXPECT_EQ(PictureFile::decodes(), before + 1);

    // A seat that leaves before its photo has come takes nothing with it.
    {
        const Running gone(core.images.portrait("c.jpg"));
        http.reply("data/post/c.jpg", bytes);
    }
    // The decode is still counted although nobody waits for it. The events run afterwards give a
    // late result the chance to arrive with its receiver gone.
    EXPECT_TRUE(settles([&] { return PictureFile::decodes() == before + 2; }));
    QCoreApplication::processEvents();
}

TEST_F(Utilities, TheGalleryAnnouncesOnlyAPicture) {
    QStringList announced;
    QObject::connect(&core.images, &ImageUtil::picked,
                     [&](const QString&, const QImage&, const QString& base64) { announced += base64; });
    for (const QByteArray& bytes : {QByteArray("plain text"), pngBytes()}) {
        QTemporaryFile file;
        // The bytes must be flushed, since the gallery passes on a file name and the file is read
        // through that. The file is deleted at the end of each turn of the loop.
        ASSERT_TRUE(file.open() && file.write(bytes) > 0 && file.flush());
        device.galleryPick = file.fileName();
        const Running pick(core.images.OpenGallery("pan"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(pick.done());
    }
    EXPECT_THAT(announced, ElementsAre(QString(pngBytes().toBase64())));
}

TEST_F(Utilities, APanelInterruptedMidAnimationStillEndsAtItsRestingScale) {
    QQuickItem scene;
    QQuickItem overlay(&scene);
    QQuickItem panel(&scene);
    // Only the panel is handed to PopUpUtil; the shared parent and this name are all that link the
    // overlay to it.
    overlay.setObjectName("Blackin");
    panel.setScale(0.8);

    PopUpUtil::ButtonClick(&panel);
    clock.advance(0.04s);
    PopUpUtil::ButtonCancel(&panel);
    EXPECT_FALSE(overlay.isVisible());
    // Both the opening and the closing are cut short, so the panel is between scales when it is
    // clicked again. Taking that passing scale for the resting one would make it end at something
    // other than 0.8.
    clock.advance(0.1s);
    PopUpUtil::ButtonClick(&panel);
    clock.advance(1s);
    EXPECT_TRUE(panel.isVisible() && overlay.isVisible());
    EXPECT_DOUBLE_EQ(panel.scale(), 0.8);
}

TEST_F(Utilities, AnOpenPopupWaitsBeforeItGrowsAndHidesAfterItShrinks) {
    QQuickItem scene;
    OpenPopup popup(&scene);
    popup.open = true;
    clock.advance(0.2s);
    // After 0.2 s the popup is still waiting at scale 0; by 0.4 s it has grown fully.
    EXPECT_EQ(popup.scale(), 0);
    clock.advance(0.2s);
    EXPECT_DOUBLE_EQ(popup.scale(), 1);
    popup.open = false;
    EXPECT_TRUE(popup.isVisible());
    clock.advance(0.2s);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(Utilities, ThePoolGrowsWhenEmptyAndReusesWhatIsReturned) {
    QQmlEngine engine;
    QQmlComponent coin(&engine);
    coin.setData("import QtQuick; Item {}", {});
    ObjectPoolUtil pool;
    // With one object made in advance, the first call empties the pool and the second has to
    // create another.
    pool.InitializePool(&coin, 1);
    QQuickItem* first = pool.GetObject();
    EXPECT_NE(pool.GetObject(), first);
    pool.ReturnObject(first);
    EXPECT_EQ(pool.GetObject(), first);
    // Still two children after three calls: the third call reused the returned object and created
    // none.
    EXPECT_EQ(pool.childItems().size(), 2);
}

TEST_F(Utilities, QueuedActionsRunOnTheMainThreadInOrder) {
    QList<int> order;
    std::thread([&] {
        core.dispatcher.Enqueue([&] {
            // Queued while the first action runs, this goes behind the one that adds 2, which the
            // thread has already queued. One round of events must run it too, giving 1, 2, 3.
            core.dispatcher.Enqueue([&] { order += 3; });
            order += 1;
        });
        core.dispatcher.Enqueue([&] { order += 2; });
    }).join();
    // The thread has been joined, so reading the list here can't race with it, and its being empty
    // shows that nothing ran on that thread.
    EXPECT_TRUE(order.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(Utilities, TheWatchAnnouncesChangesButNotAFlicker) {
    // Each inner list is one round of events. Lost and regained within a round says nothing, the
    // first lone false announces the loss, the repeated one is silent, and the last true announces
    // the return.
    for (const QList<bool>& states : {QList{false, true}, {false}, {false}, {true}}) {
        for (const bool reachable : states)
            reachability.setReachable(reachable);
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(log.all, ElementsAre("🚨 Internet Lost!", "✅ Internet Restored!"));
}

TEST_F(Utilities, TheWatchStartsFromThePlatformsFirstReadingWithoutAnnouncingIt) {
    // The platform's first reading sets the state silently; the later change to true is announced
    // against it.
    reachability.setFirstReading(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(core.internet.IsInternetAvailable());
    EXPECT_THAT(log.all, testing::IsEmpty());
    reachability.setReachable(true);
    QCoreApplication::processEvents();
    EXPECT_THAT(log.all, ElementsAre("✅ Internet Restored!"));
}

TEST_F(Utilities, AtlasPicturesAreAssignedByName) {
    ASSERT_TRUE(QResource::registerResource(assets.path("builtin/cards.rcc"), "/art/cards"));
    QObject back;
    back.setObjectName("back");
    // Objects and names are paired by position. The second pair has neither an object nor a
    // picture, and must only log its name.
    SpriteAtlasUtil::Assign("cards", {&back, nullptr}, {"back", "none"});
    EXPECT_EQ(back.property("source"), QUrl("qrc:/art/cards/back@2x.png"));
    EXPECT_TRUE(log.has("Failed to load sprite: none"));

    SpriteAnimationLoader animation;
    animation.spriteAtlas = "cards";
    animation.Start();
    // The list holds exactly this line, so the missing sprite above was logged below the error
    // level.
    EXPECT_THAT(log.errors, ElementsAre("No valid sprites found! Check naming in the Sprite Atlas."));
}

} // namespace
