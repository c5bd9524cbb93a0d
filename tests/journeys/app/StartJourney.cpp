#include "app/App.h"
#include "core/CommonUtil.h"
#include "tests/driver/Journey.h"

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

TEST_F(Starting, EveryPictureOfTheFirstScreenIsAmongThoseDecodedWhileTheWindowIsMade) {
    launch();
    const QQuickItem* scene = waitForItem("loadingScene");
    const QStringList shown = packFilesUnder(scene);
    ASSERT_FALSE(shown.isEmpty());
    const QStringList early = App::firstPictures();
    for (const QString& file : shown)
        EXPECT_TRUE(early.contains(file)) << file.toStdString();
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
