#include "app/App.h"
#include "bench/Live.h"
#include "bench/Probe.h"
#include "bench/SteppedApp.h"
#include "games/cardrooms/room/CoinLayer.h"
#include "games/cardrooms/room/CoinSprites.h"
#include "games/slot/SlotManager.h"
#include "wallet/history/GameHistory.h"

#include <QJsonObject>
#include <QTest>

namespace {

using namespace std::chrono;

/// The first object of the type that some visible item holds, as a scene's manager.
template <class T>
T* findObject(QQuickItem* root) {
    QList<QQuickItem*> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (auto* found = item->template findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
            return found;
        for (const QByteArray& name : {QByteArray("coins"), QByteArray("manager")}) {
            if (auto* held = qobject_cast<T*>(item->property(name).value<QObject*>()))
                return held;
        }
        queue += item->childItems();
    }
    throw Failure(QString("No ") + T::staticMetaObject.className() + " in the scene");
}

/// Every fifth frame of a while drawn and timed, the others only played, which gives the drawn frames'
/// processor time at a fifth of the cost.
QList<double> sampleOwnWork(SteppedApp& app, Seconds time) {
    QList<double> own;
    for (Seconds played = 0s; played < time; played += 5 * ManualClock::frame) {
        app.advance(4 * ManualClock::frame);
        own += app.draw().own;
    }
    return own;
}

/// The side in the window's pixels of the largest coin's picture, margin and all, as the room draws it now:
/// the size at which the floor draws its plain pictures.
double flyingPicture(SteppedApp& app) {
    QList<QQuickItem*> queue{app.window().contentItem()};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (auto* sprites = qobject_cast<CoinSprites*>(item); sprites && sprites->isVisible()) {
            qreal largest = 0;
            for (const CoinSprites::Sprite& sprite : sprites->sprites())
                largest = std::max(largest, sprite.size * (1 + 2 * CoinSprites::margin));
            return sprites->mapRectToScene(QRectF(0, 0, largest, largest)).width() *
                   app.window().effectiveDevicePixelRatio();
        }
        queue += item->childItems();
    }
    throw Failure("No coins are drawn in the scene");
}

void coins(SteppedApp& app) {
    app.open("AndarBahar.trelo");
    app.advance(2s);
    CoinLayer* layer = findObject<CoinLayer>(app.window().contentItem());
    // 300 coins thrown over a second, each flying for ten, so that all are in the air while frames are
    // timed.
    for (int coin = 0; coin < 300; ++coin) {
        layer->throwCoin(100, {Place::Own}, {Place::Area, coin % 2}, 10s);
        if (coin % 6 == 5)
            app.draw();
    }
    QList<double> own, total;
    for (int frame = 0; frame < 400; ++frame) {
        const DrawnScreen::Frame drawn = app.draw();
        own += drawn.own;
        total += drawn.total;
    }
    Probe::report("coinsFrameP99", Probe::percentile(total, 0.99));
    Probe::report("coinPicture", flyingPicture(app));
    Probe::report("ownRoom", Probe::percentile(own, 0.99));
}

void scenes(SteppedApp& app) {
    // A whole round of each: the countdown and a short flight; the bets, the spin and the pay-out.
    app.sandbox.nextOutcome("aviator", QJsonObject{{"crash", 2}, {"seconds", 8}});
    app.open("Aviator.trelo");
    Probe::report("ownCrash", Probe::percentile(sampleOwnWork(app, 24s), 0.99));

    app.open("Roulette.trelo");
    Probe::report("ownRoulette", Probe::percentile(sampleOwnWork(app, 34s), 0.99));

    app.open("Slot.trelo");
    auto* slot = findObject<SlotManager>(app.window().contentItem());
    app.waitFor("an open round", [&] { return slot->betEnabled.value(); });
    app.tap("betButton");
    Probe::report("ownSlot", Probe::percentile(sampleOwnWork(app, 30s), 0.99));

    app.open("PointTable.trelo");
    app.tap("seatTabs0");
    app.tap("play1");
    app.waitForScene("Rummy_13.trelo");
    Probe::report("ownRummy", Probe::percentile(sampleOwnWork(app, 30s), 0.99));
    app.open("HomePage.trelo");
}

/// The main thread's processor time for filling the bet history with rows and scrolling it for a second.
double historyCost(SteppedApp& app, GameHistory& history, int count) {
    QList<GameHistoryRow> rows;
    for (int row = 1; row <= count; ++row)
        rows += {QString::number(row), "100", "190.00 (10.00)", "29-12-2026 10:00 AM"};
    auto* view = app.waitForItem("historyRows")->property("view").value<QQuickItem*>();
    view->setProperty("contentY", 0);
    app.draw();

    const double begun = Probe::threadMilliseconds();
    history.myhistoryobjects.reset(rows);
    double cost = Probe::threadMilliseconds() - begun;
    for (int frame = 0; frame < 50; ++frame) {
        view->setProperty("contentY", view->property("contentY").toDouble() + 40);
        const double before = Probe::threadMilliseconds();
        app.draw();
        cost += Probe::threadMilliseconds() - before;
    }
    history.myhistoryobjects.reset();
    app.draw();
    return cost;
}

void historyRows(SteppedApp& app) {
    auto* history = findObject<GameHistory>(app.window().contentItem());
    history->open();
    app.waitFor("the history", [&] { return !history->loading.value(); });
    app.advance(1s);
    const double few = historyCost(app, *history, 100);
    const double many = historyCost(app, *history, 10'000);
    Probe::report("history100", few);
    Probe::report("history10000", many);
    history->close();
    app.advance(1s);
}

/// The app's own work when a pop-up that is made on first showing is first opened: the main thread's
/// processor time from the tap to the end of the synchronisation of the frame that follows it, or of any
/// frame of the second after, while the pop-up grows in and its content arrives, if one of those is longer.
/// A frame's work runs on until the next begins: the replies and events handled between them count with it.
/// The screen is drawn before the tap, as the player sees it, so that its own first frame stays out.
double firstOpening(SteppedApp& app, const QString& button, const QString& panel) {
    app.waitForItem(button);
    app.advance(0.5s);
    if (app.find(panel))
        throw Failure(panel + " is open before its button is tapped");
    const QQuickItem* item = app.waitForItem(button);
    app.draw();
    app.draw();
    const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
    const double begun = Probe::threadMilliseconds();
    QTest::mouseClick(&app.window(), Qt::LeftButton, {}, centre);
    app.clock.layOut();
    const double tapped = Probe::threadMilliseconds() - begun;
    const auto work = [](const DrawnScreen::Frame& frame) { return frame.own + frame.after; };
    double longest = tapped + work(app.draw());
    for (int frame = 1; frame < 50; ++frame)
        longest = std::max(longest, work(app.draw()));
    app.waitForItem(panel);
    return longest;
}

/// The first opening of pop-ups of the lobby, the wallet and two tables, each closed again after.
void openings(SteppedApp& app) {
    const auto lobby = [&](const QString& button, const QString& popUp, const QString& figure) {
        Probe::report(figure, firstOpening(app, button, popUp + "Panel"));
        app.tap(popUp + "Close");
        app.waitFor(popUp + " to close", [&] { return !app.find(popUp + "Panel"); });
    };
    // The lobby greets with its banner and then the daily bonus.
    app.tap("welcomePopUpClose");
    app.tap("dailyRewardsPopUpClose");
    app.waitFor("the lobby", [&] { return !app.find("dailyRewardsPopUpPanel"); });
    lobby("addCash", "addCashPopUp", "openAddCash");
    lobby("settingsButton", "settingsPopUp", "openSettings");
    lobby("footerHistory", "historyPopUp", "openHistory");
    lobby("footerStatement", "statementPopUp", "openStatement");

    app.open("Roulette.trelo");
    Probe::report("openRouletteSettings", firstOpening(app, "settings", "settingsPanelPanel"));
    app.open("Slot.trelo");
    Probe::report("openPayTable", firstOpening(app, "payTableButton", "payTablePanel"));
    app.open("HomePage.trelo");
}

/// Visits of the crash room, five short rounds each, with the lobby between: two scene changes a visit.
void soak(SteppedApp& app, int warmUp, int visits) {
    const auto visit = [&] {
        for (int round = 0; round < 5; ++round)
            app.sandbox.nextOutcome("aviator", QJsonObject{{"crash", 1.1}, {"seconds", 1}});
        app.open("Aviator.trelo");
        app.advance(5 * 12s, 500ms); // the rooms move in whole seconds
        app.open("HomePage.trelo");
        app.advance(1s, 500ms);
    };
    for (int done = 0; done < warmUp; ++done)
        visit();
    const double warm = Probe::residentMegabytes();
    for (int done = 0; done < visits; ++done)
        visit();
    Probe::report("soakWarm", warm);
    Probe::report("soakEnd", Probe::residentMegabytes());
}

} // namespace

int steppedRun(const QStringList& arguments) {
    SteppedApp app;
    app.launch();
    // "frames" is all three parts, which may also run on their own.
    const QString part = arguments.value(0);
    if (part == "frames" || part == "history")
        historyRows(app);
    if (part == "frames" || part == "coins")
        coins(app);
    if (part == "frames" || part == "scenes")
        scenes(app);
    if (part == "openings")
        openings(app);
    if (part == "soak")
        soak(app, arguments.value(1).toInt(), arguments.value(2).toInt());
    return 0;
}
