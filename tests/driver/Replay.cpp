#include "tests/driver/Replay.h"

#include "engine/Numbers.h"
#include "engine/Scenes.h"

namespace {

/// How long each game plays with its traffic spoiled: more than one round of every timed room.
constexpr Seconds spoiledPlay = 40s;
constexpr auto home = "HomePage.trelo";

/// The lobby, under either of its keys: a table that finds the player gone from it sends them to the lobby
/// as "OPTHomePage".
bool atHome() {
    const QString scene = Scenes::Instance->current();
    return scene == home || scene == "OPTHomePage";
}

} // namespace

std::string Replay::name(const testing::TestParamInfo<ReplayedGame>& info) {
    return QString(info.param.scene).remove(QRegularExpression("[^A-Za-z0-9]")).toStdString();
}

Replay::Replay() : relay_(traffic, seed()) {}

quint32 Replay::seed() const {
    const QString scene = GetParam().scene;
    // PARLOUR_SEED tries other spoilings of the same traffic; unset, each scene keeps its own fixed one.
    bool given = false;
    const int chosen = qEnvironmentVariableIntValue("PARLOUR_SEED", &given);
    return given ? qHash(scene, qHash(chosen, 16)) : qHash(scene, 16);
}

void Replay::play() {
    const ReplayedGame& game = GetParam();
    SCOPED_TRACE(testing::Message() << game.scene << ", seed " << seed());
    storeLogin();
    relay_.carry(preferences->text("wallet"));
    launch();
    waitForScene(home);
    if (QString(game.scene) == home) {
        // The lobby's own replies are spoiled from the start, with its packs already stored.
        relay_.active = true;
        launch();
    } else {
        open(game.scene);
        waitForItem(game.live);
        relay_.active = true;
    }
    watchStoredWallet();

    for (Seconds played = 0s; played < spoiledPlay; played += 1s) {
        tapWhatShows(game.taps);
        advance(1s);
        relay_.release();
    }
    goHome();
    EXPECT_GT(relay_.spoiled(), 0) << "Nothing came to spoil";

    // Home is still live, and once the traffic is sound again its wallet shows what the ledger holds.
    relay_.active = false;
    relay_.release();
    tapWhatShows({"welcomePopUpClose", "dailyRewardsPopUpClose"});
    tap("walletButton");
    const QString ledger = sandbox.wallet(player);
    waitFor("the balance " + ledger, [&] { return textOf("wallet") == "₹" + ledger; });
}

void Replay::watchStoredWallet() {
    checkStoredWallet();
    QObject::connect(preferences.get(), &Preferences::changed, [this](const QString& key) {
        if (key == "wallet")
            checkStoredWallet();
    });
}

void Replay::checkStoredWallet() {
    if (!preferences->has("wallet"))
        return;
    const QString stored = preferences->text("wallet");
    const auto figure = parseNumber(stored);
    if (!figure || !relay_.carried(*figure))
        ADD_FAILURE() << "The stored wallet " << stored << " is no figure that a server sent, after "
                      << relay_.done().join(" | ");
}

void Replay::tapWhatShows(const std::vector<const char*>& names) {
    for (const char* name : names) {
        if (QQuickItem* item = find(name); item && QRectF({}, window().size()).contains(centreOf(item))) {
            tapAt(centreOf(item));
            advance(100ms);
        }
    }
}

/// A pop-up's close button, which would otherwise lie over the way home.
QQuickItem* Replay::closer(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() == 0)
        return nullptr;
    if (item->objectName().endsWith("Close") && QRectF({}, window().size()).contains(centreOf(item)))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = closer(child))
            return found;
    }
    return nullptr;
}

/// The confirmation of leaving, else a pop-up's close button, else the way out of the scene.
QQuickItem* Replay::nextStepHome() {
    for (const char* name : {"leave", "goHome"}) {
        if (QQuickItem* item = find(name))
            return item;
    }
    if (QQuickItem* close = closer(window().contentItem()))
        return close;
    for (const char* name : {"back", "leaveTable"}) {
        if (QQuickItem* item = find(name))
            return item;
    }
    return nullptr;
}

void Replay::goHome() {
    for (int attempt = 0; attempt < 8 && !atHome(); ++attempt) {
        if (QQuickItem* next = nextStepHome())
            tapAt(centreOf(next));
        advance(2s);
        relay_.release();
    }
    if (!atHome()) {
        const QStringList done = relay_.done();
        QStringList showing;
        for (const QQuickItem* item : controls())
            showing += nameOf(item);
        ADD_FAILURE() << "Still in " << Scenes::Instance->current().toStdString() << ", showing "
                      << showing.join(", ").toStdString() << "; the last spoilings: "
                      << done.mid(std::max(0, int(done.size()) - 12)).join(" | ").toStdString();
    }
    waitFor("the lobby", atHome);
}
