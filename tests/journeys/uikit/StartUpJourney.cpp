/*
 * Starts the app with its content held back, damaged, changed or read locally, then checks how
 * scenes are switched and how the lost network is shown. Some tests launch twice or more, so that
 * a later start meets what an earlier one left on the device. The log runs on across those
 * launches, and the toasts do so until a test clears them, so counts and lists depend on when they
 * are read. Faults in the sandbox are set before the launch that is to meet them. A last test
 * draws the sheet of controls inside a running scene.
 */
#include "engine/Scenes.h"
#include "tests/driver/Journey.h"
#include "uikit/navigation/LoaderScript.h"
#include "uikit/navigation/SceneLoader.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

using testing::ElementsAre;

struct StartUp : Journey {
    const QString pack = "content/Login-Home*";
};

TEST_F(StartUp, TheFirstStartDownloadsAndTheSecondNeedsNoContentServer) {
    // Held before the launch, so the progress stands at 0% until the release and can be read
    // without a race.
    sandbox.hold(pack);
    launch();
    waitForText("Downloading.. 0%");
    sandbox.release();
    advance(0.1s);
    picture("downloading");
    waitForScene("LoginRegister.trelo");
    EXPECT_THAT(toasts, ElementsAre("LoginRegister.trelo loaded successfully!"));

    // The first start's message would otherwise still be in the list and fail the check at the
    // end.
    toasts.clear();
    // The stored login changes where the start ends: the home page in place of the login scene.
    storeLogin();
    sandbox.setContentDown(true);
    launch();
    advance(1s);
    EXPECT_TRUE(shows("loadingScene"));
    EXPECT_FALSE(shows("progressText"));
    waitForScene("HomePage.trelo");
    EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(StartUp, ACutOrAlteredDownloadInstallsNothingAndTheNextTryWorks) {
    // The two faults are used up one per start, so the first two launches fail and the third gets
    // a whole pack.
    sandbox.cut(pack);
    sandbox.alter(pack);
    for (int failure = 1; failure <= 2; ++failure) {
        launch();
        advance(5s);
        EXPECT_TRUE(shows("loadingScene"));
        // The log keeps the errors of earlier launches, so the count equals the number of failed
        // starts: 1, then 2.
        EXPECT_EQ(log.errors.filter("Failed to download group: Login-Home").size(), failure);
    }
    launch();
    waitForScene("LoginRegister.trelo");
}

TEST_F(StartUp, AChangedCatalogueIsTakenOver) {
    launch();
    waitForScene("LoginRegister.trelo");

    QFile file(assetFolder() + "/content/catalogue.json");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // The added entry joins the real ones, so the packs that the start needs stay listed as they
    // were.
    QJsonArray packs = json::parse(file.readAll())["packs"].toArray();
    packs += QJsonObject{{"key", "New"}, {"file", "new.rcc"}, {"size", 12}, {"sha256", QString(64, 'a')}};
    sandbox.answer("content/catalogue.json", 200, QJsonDocument(QJsonObject{{"packs", packs}}).toJson(),
                   Sandbox::always);
    launch();
    waitForScene("LoginRegister.trelo");
    EXPECT_TRUE(log.has("The content was updated."));
    // The size comes from the new entry, which shows that the changed catalogue is the one in use.
    EXPECT_EQ(*Running(Content::Instance->downloadSize("New")).outcome, 12);
}

TEST_F(StartUp, LocalContentNeedsNoDownload) {
    launch({{"LoadUsingLocal", true}});
    waitForScene("LoginRegister.trelo");
    EXPECT_THAT(sandbox.calls("content/*"), testing::IsEmpty());

    LoaderScript tile;
    AddressableDownload::CheckAndDownload("pool", &tile);
    EXPECT_TRUE(log.has("Scene name Join_Table(Pool).trelo"));
}

using Switching = Journey;

TEST_F(Switching, ASceneOpensBehindThePopUpAndAFailedOneLeavesTheOldScene) {
    launchInto("HomePage.trelo");
    SceneLoader::Instance->LoadDynamicScene("LoginRegister");
    advance(0.4s);
    EXPECT_TRUE(shows("loadingPopUp"));
    picture("pop-up");
    waitForScene("LoginRegister.trelo");

    SceneLoader::Instance->LoadDynamicScene("Nowhere.trelo");
    waitForScene("LoginRegister.trelo");
    // The scene's name is the same before and after, so this line is what shows that the load was
    // tried and failed.
    EXPECT_TRUE(log.has("Failed to load scene: Nowhere.trelo"));
}

TEST_F(Switching, TheNewScenesPicturesDecodeBehindThePopUpAndAreAllReadyWhenItLifts) {
    launchInto("HomePage.trelo");
    // Walks the item tree below the scene host and returns the pictures still loading, then the
    // number of all pictures. Hidden items are counted too.
    const auto picturesLoading = [this] {
        int loading = 0, all = 0;
        // A std::function, because a lambda held in an auto variable cannot call itself by name.
        const std::function<void(const QQuickItem*)> count = [&](const QQuickItem* item) {
            if (item->inherits("QQuickImageBase")) {
                ++all;
                // QQuickImageBase::Loading
                loading += item->property("status").toInt() == 2;
            }
            for (const QQuickItem* child : item->childItems())
                count(child);
        };
        count(find("sceneHost"));
        return std::pair{loading, all};
    };
    std::pair<int, int> whenMade, whenShown;
    // The connection ends with this object. It is declared after the pairs, so it goes first and
    // the slot cannot write to a pair that is gone.
    const QObject listener;
    QObject::connect(Scenes::Instance, &Scenes::opened, &listener, [&] { whenMade = picturesLoading(); });
    // The returned handler must be kept: once it is destroyed, the changes are no longer watched.
    const auto lifted = SceneLoader::Instance->loading.onValueChanged([&] {
        if (!SceneLoader::Instance->loading)
            whenShown = picturesLoading();
    });

    // Both watchers are in place before the load, so neither moment can be missed.
    SceneLoader::Instance->LoadScene("LoginRegister");
    waitFor("the switch", [] { return !SceneLoader::Instance->loading; });
    EXPECT_EQ(Scenes::Instance->current(), "LoginRegister.trelo");
    // Made with its pictures still on the reader's thread; shown only with all of them.
    EXPECT_GT(whenMade.second, 10);
    EXPECT_GT(whenMade.first, 0);
    // If 9 of 14 pictures were loading when the scene was made, this must read 0 of 14. The equal
    // total shows that none was dropped to get there.
    EXPECT_EQ(whenShown, std::pair(0, whenMade.second));
}

TEST_F(Switching, ThePanelShowsWhileTheNetworkIsLost) {
    launchInto("HomePage.trelo");
    reachability.setReachable(false);
    advance(0.5s);
    EXPECT_TRUE(shows("offlinePanel"));
    picture("offline");
    reachability.setReachable(true);
    waitUntilGone("offlinePanel");
    EXPECT_THAT(toasts, ElementsAre("No Internet Connection!", "Back To Online!"));
}

using Controls = Journey;

TEST_F(Controls, TheSheetShowsThemAll) {
    launchInto("HomePage.trelo");
    QQuickItem* host = find("sceneHost");
    QQmlComponent component(qmlEngine(host), QUrl("qrc:/qt/qml/Parlour/Kit/ControlSheet.qml"));
    // The parent property places the sheet in the scene but does not own it. The pointer does, and
    // removes it at the end of the test.
    const std::unique_ptr<QObject> sheet(
        component.createWithInitialProperties({{"parent", QVariant::fromValue(host)}}));
    ASSERT_TRUE(sheet) << component.errorString();
    advance(0.5s);
    picture("sheet");
}

} // namespace
