#include "uikit/controls/EarlyPictures.h"

#include "uikit/controls/PackPictures.h"
#include "uikit/tests/QmlFixture.h"

namespace {

struct EarlyPictureFiles : QmlFixture {};

TEST_F(EarlyPictureFiles, AreTheSamePixelsAsThoseDecodedWhenAskedForAtEverySizeAndNeedNoReadingThen) {
    const auto early = std::make_shared<EarlyPictures>();
    early->start({":/art/kit/emblem@2x.png", ":/art/kit/rack@2x.png", ":/art/kit/night@2x.png",
                  ":/art/kit/pill-gold@2x.png"});
    PackPictures atOnce;
    PackPictures decodedEarly(early);
    // A picture at its own size, nine-slices at shares of it, an opaque one, and one asked for smaller.
    const std::pair<QString, QSize> asked[] = {
        {"kit/emblem", {}},
        {"kit/rack?pixels", {}},
        {"kit/rack?pixels&scale=0.5", {}},
        {"kit/pill-gold?pixels&scale=0.125", {}},
        {"kit/pill-gold?pixels&scale=0.875", {}},
        {"kit/night", {}},
        {"kit/emblem", {150, 120}},
        {"kit/rays", {}},
    };
    for (const auto& [id, size] : asked) {
        QSize plainSize, earlySize;
        const std::unique_ptr<QQuickTextureFactory> plain(atOnce.requestTexture(id, &plainSize, size));
        const std::unique_ptr<QQuickTextureFactory> made(decodedEarly.requestTexture(id, &earlySize, size));
        ASSERT_TRUE(plain && made) << id.toStdString();
        EXPECT_EQ(earlySize, plainSize) << id.toStdString();
        const QImage expected = plain->image(), got = made->image();
        EXPECT_EQ(got.size(), expected.size()) << id.toStdString();
        EXPECT_EQ(got.format(), expected.format()) << id.toStdString();
        EXPECT_TRUE(got == expected) << id.toStdString();
    }
    // Whatever the share that the screen's density asks for, only the one picture that was not among them
    // was read from its file on the main thread.
    EXPECT_EQ(decodedEarly.readOnMainThread(), 1);
    EXPECT_EQ(atOnce.readOnMainThread(), int(std::size(asked)));
    // Once let go of, they are decoded as any other.
    early->clear();
    EXPECT_TRUE(early->find(":/art/kit/emblem@2x.png").isNull());
    EXPECT_TRUE(early->find(":/art/kit/rays@2x.png").isNull());
}

TEST_F(EarlyPictureFiles, AFileThatCannotBeReadIsDecodedWhenAskedForAndFailsAsThen) {
    const auto early = std::make_shared<EarlyPictures>();
    early->start({":/art/kit/nothing-of-that-name@2x.png"});
    EXPECT_TRUE(early->find(":/art/kit/nothing-of-that-name@2x.png").isNull());
    PackPictures pictures(early);
    QSize size;
    EXPECT_EQ(pictures.requestTexture("kit/nothing-of-that-name", &size, {}), nullptr);
}

} // namespace
