#include "uikit/controls/SpriteView.h"

#include "core/PictureFile.h"
#include "uikit/tests/QmlFixture.h"

#include <QBuffer>

namespace {

/// A PNG file of a red picture with a green left half.
QByteArray pngFile(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            picture.setPixelColor(x, y, Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct SpriteViews : QmlFixture {
    SpriteViews() {
        show(R"(
            Stage {
                Item {
                    objectName: "closed"
                    SpriteView { objectName: "banner"; x: 100; y: 100; width: 300; height: 150; radius: 40; crop: true }
                }
            })");
        view = find<SpriteView>("banner");
    }

    QColor at(const QImage& frame, QPointF point) const {
        return frame.pixelColor(view->mapToScene(point).toPoint());
    }

    SpriteView* view = nullptr;
};

TEST_F(SpriteViews, DrawAPictureFileAtTheScreensDensityAndHoldOnlyItsTexture) {
    // A picture four times as large as the view, as a server's banner often is.
    const qint64 decodes = PictureFile::decodes();
    const PictureFile file = PictureFile::read(pngFile({1200, 600}));
    ASSERT_FALSE(file.isNull());
    view->setImage(QVariant::fromValue(file));
    EXPECT_EQ(QSizeF(view->implicitWidth(), view->implicitHeight()), QSizeF(600, 300));

    const QImage frame = window.grabWindow();
    EXPECT_EQ(at(frame, {60, 75}), QColor(Qt::green));
    EXPECT_EQ(at(frame, {240, 75}), QColor(Qt::red));
    // The corners are round, and the texture has the pixels that the screen shows, not the picture's.
    EXPECT_NE(at(frame, {2, 2}), QColor(Qt::green));
    EXPECT_EQ(view->drawnPixels(), (QSizeF(300, 150) * view->density()).toSize());
    // What the view keeps of the picture is its file, decoded once to be drawn.
    EXPECT_EQ(view->image().metaType(), QMetaType::fromType<PictureFile>());
    EXPECT_EQ(PictureFile::decodes(), decodes + 1);
}

TEST_F(SpriteViews, LetTheirTextureGoWhileHiddenAndDrawThePictureAgainWhenShown) {
    view->setImage(QVariant::fromValue(PictureFile::read(pngFile({600, 300}))));
    window.grabWindow();
    ASSERT_FALSE(view->drawnPixels().isEmpty());

    auto* closed = find("closed");
    closed->setVisible(false);
    window.grabWindow();
    EXPECT_TRUE(view->drawnPixels().isEmpty());

    closed->setVisible(true);
    const QImage frame = window.grabWindow();
    EXPECT_EQ(view->drawnPixels(), (QSizeF(300, 150) * view->density()).toSize());
    EXPECT_EQ(at(frame, {240, 75}), QColor(Qt::red));

    // So after the renderer lost its textures.
    window.releaseResources();
    view->update();
    EXPECT_EQ(at(window.grabWindow(), {60, 75}), QColor(Qt::green));
}

TEST_F(SpriteViews, ShowAQImageAsBeforeAndNothingForAnEmptyOrBrokenPicture) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    view->setImage(picture);
    EXPECT_FALSE(view->empty());
    EXPECT_EQ(at(window.grabWindow(), {150, 75}), QColor(Qt::red));

    for (const QVariant& nothing :
         {QVariant(), QVariant::fromValue(QImage()), QVariant::fromValue(PictureFile()),
          QVariant::fromValue(PictureFile::read("not a picture"))}) {
        view->setImage(nothing);
        EXPECT_TRUE(view->empty());
        window.grabWindow();
        EXPECT_TRUE(view->drawnPixels().isEmpty());
    }

    // A file whose header reads but whose pixels are cut off is drawn as nothing, and said so once.
    const QByteArray whole = pngFile({600, 300});
    const PictureFile cut = PictureFile::read(whole.left(whole.size() / 2));
    ASSERT_FALSE(cut.isNull());
    view->setImage(QVariant::fromValue(cut));
    window.grabWindow();
    EXPECT_TRUE(view->drawnPixels().isEmpty());
    view->setSize({320, 160});
    window.grabWindow();
    EXPECT_EQ(log.all.filter("could not be decoded").size(), 1);
}

} // namespace
