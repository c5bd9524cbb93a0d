#include "uikit/controls/PackPictures.h"

#include "uikit/tests/QmlFixture.h"

#include <QSGTexture>
#include <QSGTextureProvider>

namespace {

struct PackPictureFiles : QmlFixture {};

TEST_F(PackPictureFiles, GiveTheirSizeInUnitsAndMakeATextureAgainAfterTheFirst) {
    show("Picture { objectName: \"emblem\"; name: \"kit/emblem\" }");
    window.grabWindow();
    // The emblem is cut at 340 by 272 units, two pixels to the unit.
    const auto* emblem = find("emblem");
    EXPECT_EQ(QSizeF(emblem->implicitWidth(), emblem->implicitHeight()), QSizeF(340, 272));

    PackPictures pictures;
    QSize size;
    const std::unique_ptr<QQuickTextureFactory> factory(pictures.requestTexture("kit/emblem", &size, {}));
    ASSERT_TRUE(factory);
    EXPECT_EQ(size, QSize(340, 272));
    // The first texture takes the decoded pixels; a later one, as after the renderer lost its textures,
    // decodes the picture from its pack again.
    for (int made = 0; made < 2; ++made) {
        const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->textureSize(), QSize(680, 544)) << made;
    }
    EXPECT_EQ(factory->image().size(), QSize(680, 544));
    EXPECT_EQ(pictures.requestTexture("kit/nothing-of-that-name", &size, {}), nullptr);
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
    // The stage's zoom on 1280 by 720 is 1280 / 1328; the emblem's file has 680 by 544 pixels.
    const qreal density = 1280.0 / 1328 * window.effectiveDevicePixelRatio();
    const QSize drawn = textureOf("small");
    EXPECT_NEAR(drawn.width(), 170 * density, 2);
    EXPECT_NEAR(drawn.height(), 136 * density, 2);
    EXPECT_EQ(textureOf("whole"), QSize(680, 544));
    // Either way the item sees the picture's natural size, in units.
    const auto* small = find("small");
    EXPECT_EQ(QSizeF(small->implicitWidth(), small->implicitHeight()), QSizeF(340, 272));
}

} // namespace
