#include "uikit/controls/PackPictures.h"

#include "engine/QuickScenes.h"
#include "uikit/controls/PicturesReady.h"
#include "uikit/tests/QmlFixture.h"

#include <QColorSpace>
#include <QElapsedTimer>
#include <QImageReader>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <QVariantAnimation>

namespace {

struct PackPictureFiles : QmlFixture {
    /// Shows the objects as a scene is made behind the loading pop-up, its pictures decoded on the reader's
    /// thread, and waits until they have all come.
    void showDecodedOffThread(const QByteArray& objects) {
        QQmlComponent reach(&qml);
        reach.setData("import QtQml; import Parlour.Kit; QtObject { property QtObject decoding: Decoding }",
                      QUrl("qrc:/Reach.qml"));
        const std::unique_ptr<QObject> reached(reach.create());
        ASSERT_TRUE(reached) << reach.errorString();
        auto* decoding = reached->property("decoding").value<QObject*>();
        ASSERT_TRUE(decoding);
        decoding->setProperty("offThread", true);
        show(objects);
        ASSERT_TRUE(QTest::qWaitFor([&] { return PicturesReady::loadingBelow(root.get()).isEmpty(); }));
        decoding->setProperty("offThread", false);
    }
};

/// The pack's pictures, counting which of them are held.
class HeldPictures : public QQuickImageProvider {
public:
    HeldPictures() : QQuickImageProvider(QQuickImageProvider::Texture) {}
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                         const QSize& requestedSize) override {
        QQuickTextureFactory* picture = pictures.requestTexture(id, size, requestedSize);
        return picture ? new Held(id, held, picture) : nullptr;
    }
    std::shared_ptr<QStringList> held = std::make_shared<QStringList>();

private:
    class Held final : public QQuickTextureFactory {
    public:
        Held(QString id, std::shared_ptr<QStringList> held, QQuickTextureFactory* picture)
            : id_(std::move(id)), held_(std::move(held)), picture_(picture) {
            held_->append(id_);
        }
        ~Held() override { held_->removeOne(id_); }
        QSGTexture* createTexture(QQuickWindow* window) const override {
            return picture_->createTexture(window);
        }
        QSize textureSize() const override { return picture_->textureSize(); }
        int textureByteCount() const override { return picture_->textureByteCount(); }
        QImage image() const override { return picture_->image(); }

    private:
        QString id_;
        std::shared_ptr<QStringList> held_;
        std::unique_ptr<QQuickTextureFactory> picture_;
    };
    PackPictures pictures;
};

TEST_F(PackPictureFiles, GiveTheirSizeInUnitsAndMakeATextureAgainAfterTheFirst) {
    show("Picture { objectName: \"emblem\"; name: \"kit/emblem\" }");
    window.grabWindow();
    // The emblem is cut at 300 by 240 units, two pixels to the unit.
    const auto* emblem = find("emblem");
    EXPECT_EQ(QSizeF(emblem->implicitWidth(), emblem->implicitHeight()), QSizeF(300, 240));

    PackPictures pictures;
    QSize size;
    const std::unique_ptr<QQuickTextureFactory> factory(pictures.requestTexture("kit/emblem", &size, {}));
    ASSERT_TRUE(factory);
    EXPECT_EQ(size, QSize(300, 240));
    // The first texture takes the decoded pixels; a later one, as after the renderer lost its textures,
    // decodes the picture from its pack again.
    for (int made = 0; made < 2; ++made) {
        const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->textureSize(), QSize(600, 480)) << made;
    }
    // Once the texture is made, Qt, which asks for the pixels behind every item that shows the picture to
    // read their colour space, gets that colour space without the picture being decoded again.
    const QColorSpace space = QImageReader(":/art/kit/emblem@2x.png").read().colorSpace();
    for (int asked = 0; asked < 2; ++asked) {
        const QImage read = factory->image();
        EXPECT_EQ(read.colorSpace(), space);
        EXPECT_LE(read.sizeInBytes(), 4) << asked;
    }
    EXPECT_EQ(pictures.requestTexture("kit/nothing-of-that-name", &size, {}), nullptr);
}

TEST_F(PackPictureFiles, AnOpaquePictureStaysOpaqueSoThatItIsDrawnWithoutBlending) {
    PackPictures pictures;
    for (const auto& [name, transparent] : {std::pair{"kit/night", false}, {"kit/emblem", true}}) {
        const std::unique_ptr<QQuickTextureFactory> factory(pictures.requestTexture(name, nullptr, {}));
        ASSERT_TRUE(factory) << name;
        const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
        EXPECT_EQ(texture->hasAlphaChannel(), transparent) << name;
        EXPECT_EQ(factory->image().hasAlphaChannel(), transparent) << name;
    }
}

TEST_F(PackPictureFiles, ANineSliceSurfaceTakesItsPictureFromTheProviderAndFillsItsItem) {
    show(R"(
        Stage {
            NineSlice { objectName: "panel"; x: 40; y: 40; width: 400; height: 300; name: "kit/pop-up" }
            NineSlice { objectName: "button"; x: 600; y: 40; width: 236; height: 74; name: "kit/button-gold" }
        })");
    const QImage frame = window.grabWindow();
    // Its borders are cut in the pixels that it is decoded at. The stage's zoom on 1280 by 720 is
    // 1280 / 1328, so the screen shows about half of the file's 800 by 1120 pixels, and that half is decoded.
    const auto* image = find("panel")->childItems().value(0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->property("status").toInt(), 1);
    EXPECT_EQ(image->property("source").toString(), "image://pack/kit/pop-up?pixels&scale=0.5");
    EXPECT_EQ(QSizeF(image->implicitWidth(), image->implicitHeight()), QSizeF(400, 560));
    // The gold button fills its item to the edges, its corners cut where they should be.
    const auto* button = find("button");
    for (const QPointF point : {QPointF(118, 58), QPointF(8, 37), QPointF(228, 37), QPointF(118, 14)}) {
        const QColor shown = frame.pixelColor(button->mapToScene(point).toPoint());
        EXPECT_GT(shown.red(), 200) << point.x() << ", " << point.y();
        EXPECT_LT(shown.blue(), 185) << point.x() << ", " << point.y();
    }

    PackPictures pictures;
    QSize size;
    const std::unique_ptr<QQuickTextureFactory> factory(
        pictures.requestTexture("kit/pop-up?pixels", &size, {}));
    ASSERT_TRUE(factory);
    EXPECT_EQ(size, QSize(800, 1120));
    const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
    EXPECT_EQ(texture->textureSize(), QSize(800, 1120));
    const std::unique_ptr<QQuickTextureFactory> half(
        pictures.requestTexture("kit/pop-up?pixels&scale=0.5", &size, {}));
    ASSERT_TRUE(half);
    EXPECT_EQ(size, QSize(400, 560));
    EXPECT_EQ(half->textureByteCount(), 400 * 560 * 4);
    const std::unique_ptr<QSGTexture> smaller(half->createTexture(&window));
    EXPECT_EQ(smaller->textureSize(), QSize(400, 560));
}

TEST_F(PackPictureFiles, APictureDrawnSmallerThanItsFileDecodesAtTheScreensPixelsOfIt) {
    show(R"(
        Stage {
            Picture { objectName: "small"; name: "kit/emblem"; atDrawnSize: true; width: 170; height: 136 }
            Picture { objectName: "whole"; name: "kit/emblem"; width: 170; height: 136 }
        })");
    window.grabWindow();
    const auto textureOf = [&](const QString& name) {
        const QSGTextureProvider* provider = find(name)->textureProvider();
        return provider && provider->texture() ? provider->texture()->textureSize() : QSize();
    };
    // The stage's zoom on 1280 by 720 is 1280 / 1328; the emblem's file has 600 by 480 pixels.
    const qreal density = 1280.0 / 1328 * window.effectiveDevicePixelRatio();
    const QSize drawn = textureOf("small");
    EXPECT_NEAR(drawn.width(), 170 * density, 2);
    EXPECT_NEAR(drawn.height(), 136 * density, 2);
    EXPECT_EQ(textureOf("whole"), QSize(600, 480));
    // Either way the item sees the picture's natural size, in units.
    const auto* small = find("small");
    EXPECT_EQ(QSizeF(small->implicitWidth(), small->implicitHeight()), QSizeF(300, 240));
}

TEST_F(PackPictureFiles, ThePicturesOfAnOldSceneGoWithItOnceTheNewSceneIsMade) {
    // Each scene is a file of its own: one that shows the emblem, one that shows the rays and the ring.
    const QDir folder(storageFolder.path());
    for (const auto& [file, picture] : {std::pair("First", "kit/emblem"), std::pair("Second", "kit/rays")}) {
        QFile scene(folder.filePath(QString(file) + ".qml"));
        ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
        scene.write("import QtQuick\nItem { Image { source: \"image://held/" + QByteArray(picture) +
                    "\" }\n Image { source: \"image://held/kit/ring\" } }\n");
    }
    auto* counted = new HeldPictures;
    const std::shared_ptr<QStringList> held = counted->held;
    qml.addImageProvider("held", counted);
    show("Item { objectName: \"host\"; anchors.fill: parent }");
    QuickScenes scenes({{.key = "First", .file = "First"}, {.key = "Second", .file = "Second"}},
                       QUrl::fromLocalFile(folder.path() + "/").toString());
    scenes.showIn(find("host"));
    const auto open = [&](const QString& key) {
        scenes.activate(key);
        QTRY_COMPARE(scenes.current(), key);
        window.grabWindow();
    };
    open("First");
    ASSERT_TRUE(held->contains("kit/emblem"));
    open("Second");
    // The ring, which both show, was not decoded again.
    EXPECT_EQ(held->count("kit/ring"), 1);
    EXPECT_TRUE(held->contains("kit/rays"));
    // The emblem's texture is far below the bound of Qt's cache, but it is no longer held.
    EXPECT_FALSE(held->contains("kit/emblem"));
    scenes.close();
}

TEST_F(PackPictureFiles, AButtonsPressedFaceComesWithItsRestingOneSoThatAFirstPressReadsNoPicture) {
    ASSERT_NO_FATAL_FAILURE(showDecodedOffThread(R"(
        Stage {
            Button { objectName: "gold"; x: 100; y: 100; text: "Play" }
            Button { objectName: "red"; x: 400; y: 100; kind: "red"; text: "Quit"; enabled: false }
        })"));
    const QImage resting = window.grabWindow();
    const auto* pictures = dynamic_cast<const PackPictures*>(qml.imageProvider(PackPictures::name));
    ASSERT_TRUE(pictures);
    const int readBefore = pictures->readOnMainThread();

    // The face sinks onto its lip at once, in the frame of the press, and nothing is read for it.
    const QPoint middle = centreOf("gold");
    QTest::mousePress(&window, Qt::LeftButton, {}, middle);
    const QImage pressed = window.grabWindow();
    EXPECT_EQ(pictures->readOnMainThread(), readBefore);
    const QPoint below = middle + QPoint(0, 20);
    EXPECT_NE(pressed.pixelColor(below), resting.pixelColor(below));
    EXPECT_GT(pressed.pixelColor(below).red(), 150);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, middle);
    EXPECT_EQ(window.grabWindow().pixelColor(below), resting.pixelColor(below));

    // A button that shows grey while it is off has its own kind's pressed face ready for when it is on.
    find("red")->setProperty("enabled", true);
    window.grabWindow();
    const int readOnce = pictures->readOnMainThread();
    QTest::mousePress(&window, Qt::LeftButton, {}, centreOf("red"));
    window.grabWindow();
    EXPECT_EQ(pictures->readOnMainThread(), readOnce);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centreOf("red"));
}

TEST_F(PackPictureFiles, AButtonThatStartsOffHasItsOwnFaceReadySoThatTurningItOnReadsNoPicture) {
    ASSERT_NO_FATAL_FAILURE(showDecodedOffThread(R"(
        Stage {
            Button { objectName: "red"; x: 400; y: 100; kind: "red"; text: "Quit"; enabled: false }
        })"));
    const QPoint middle = centreOf("red") + QPoint(0, 20);
    const QColor grey = window.grabWindow().pixelColor(middle);
    const auto* pictures = dynamic_cast<const PackPictures*>(qml.imageProvider(PackPictures::name));
    ASSERT_TRUE(pictures);
    const int readBefore = pictures->readOnMainThread();

    // Grey to red in the frame that turns it on, with nothing read for it.
    find("red")->setProperty("enabled", true);
    const QColor red = window.grabWindow().pixelColor(middle);
    EXPECT_EQ(pictures->readOnMainThread(), readBefore);
    EXPECT_GT(red.red(), 150);
    EXPECT_GT(red.red() - red.blue(), grey.red() - grey.blue() + 60);
}

TEST_F(PackPictureFiles, APartMadeAtItsFirstShowingDecodesOffTheMainThreadAndShowsOnceItsPicturesHaveCome) {
    show(R"(
        property bool open: false
        Later {
            objectName: "later"
            when: parent.open
            Item { objectName: "part"; Picture { objectName: "emblem"; name: "kit/emblem" } }
        })");
    auto* later = find("later");
    EXPECT_FALSE(find("part"));
    root->setProperty("open", true);
    const QQuickItem* emblem = find("emblem");
    ASSERT_TRUE(emblem);
    // QQuickImageBase::Loading: the reader's thread has it, and the part waits for it.
    EXPECT_EQ(emblem->property("status").toInt(), 2);
    EXPECT_FALSE(later->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return later->isVisible(); }));
    EXPECT_EQ(emblem->property("status").toInt(), 1);

    // Kept after, and shown at once the next time.
    root->setProperty("open", false);
    root->setProperty("open", true);
    EXPECT_EQ(find("emblem"), emblem);
    EXPECT_TRUE(later->isVisible());
}

TEST_F(PackPictureFiles, APartMadeOverFramesTakesOnlyPartOfEachAndShowsOnceItIsWhole) {
    // Far more than a frame's making, some 100 ms at once here: the part comes over many frames.
    show(R"(
        property bool open: false
        Later {
            objectName: "later"
            when: parent.open
            overFrames: true
            Item {
                objectName: "part"
                Picture { objectName: "emblem"; name: "kit/emblem" }
                Repeater { model: 200; Item { Repeater { model: 20; Text { text: "Row " + index } } } }
            }
        })");
    auto* later = find("later");
    root->setProperty("open", true);
    // Nothing is made within the change that asked for it.
    EXPECT_FALSE(find("part"));
    // Qt's animations step once a frame: the longest time between two steps is the longest frame.
    QVariantAnimation frames;
    frames.setStartValue(0.0);
    frames.setEndValue(1.0);
    frames.setDuration(100'000);
    QElapsedTimer sinceLast;
    double longest = 0;
    int count = 0;
    QObject::connect(&frames, &QVariantAnimation::valueChanged, [&] {
        if (count++ > 0)
            longest = std::max(longest, sinceLast.nsecsElapsed() / 1e6);
        sinceLast.start();
    });
    frames.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return later->isVisible(); }, 20'000));
    frames.stop();
    EXPECT_GT(count, 10);
    // A few milliseconds of making in each, with room for a loaded machine.
    EXPECT_LT(longest, 60);
    const QQuickItem* part = find("part");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->childItems().size(), 202); // the emblem, the groups of rows and the repeater
    EXPECT_EQ(find("emblem")->property("status").toInt(), 1);

    // Kept after, and shown at once the next time.
    root->setProperty("open", false);
    root->setProperty("open", true);
    EXPECT_EQ(find("part"), part);
    EXPECT_TRUE(later->isVisible());
}

} // namespace
