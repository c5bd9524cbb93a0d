#include "uikit/controls/PackPictures.h"

#include "uikit/tests/QmlFixture.h"

#include <QSGTexture>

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

} // namespace
