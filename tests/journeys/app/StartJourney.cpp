#include "app/App.h"
#include "core/CommonUtil.h"
#include "tests/driver/Journey.h"
#include "uikit/controls/PackPictures.h"

#include <QQmlEngine>
#include <QUrl>

namespace {

struct Starting : Journey {
    /// The pack files of the pictures under an item, as the pack's pictures read them.
    static QStringList packFilesUnder(const QQuickItem* item) {
        QStringList files;
        if (item->inherits("QQuickImageBase")) {
            const QUrl source = item->property("source").toUrl();
            if (source.scheme() == "image" && source.host() == "pack")
                files += ":/art" + source.path() + "@2x.png";
        }
        for (const QQuickItem* child : item->childItems())
            files += packFilesUnder(child);
        return files;
    }
};

TEST_F(Starting, EveryPictureOfTheFirstScreenIsAmongThoseDecodedWhileTheWindowIsMadeAndNoneIsReadAgain) {
    launch();
    const QQuickItem* scene = waitForItem("loadingScene");
    const QStringList shown = packFilesUnder(scene);
    ASSERT_FALSE(shown.isEmpty());
    const QStringList early = App::firstPictures();
    for (const QString& file : shown)
        EXPECT_TRUE(early.contains(file)) << file.toStdString();
    // The window takes its size on the way to the first frame, and the bars ask for the share of their
    // pictures that each size shows; none of them is read from its file on the main thread for that.
    window().grabWindow();
    const auto* pictures =
        dynamic_cast<const PackPictures*>(qmlEngine(scene)->imageProvider(PackPictures::name));
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->readOnMainThread(), 0);
}

TEST_F(Starting, TheToastIsMadeWhenTheFirstMessagePassesAndKeptAfter) {
    launch();
    waitForItem("loadingScene");
    EXPECT_EQ(window().findChild<QQuickItem*>("toast"), nullptr);

    CommonUtil::ShowToast("Welcome back");
    waitForItem("toast");
    EXPECT_EQ(textOf("toast"), "Welcome back");
    // It fades in once its pictures have come, rather than showing them blank.
    EXPECT_GT(find("toast")->opacity(), 0);
    advance(5s);
    EXPECT_FALSE(shows("toast"));
    const QQuickItem* kept = window().findChild<QQuickItem*>("toast");
    ASSERT_NE(kept, nullptr);

    CommonUtil::ShowToast("Once more");
    waitForItem("toast");
    EXPECT_EQ(window().findChild<QQuickItem*>("toast"), kept);
    EXPECT_EQ(textOf("toast"), "Once more");
}

} // namespace
