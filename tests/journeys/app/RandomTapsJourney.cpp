#include "engine/Scenes.h"
#include "tests/driver/Journey.h"
#include "uikit/navigation/SceneLoader.h"

#include <QJsonArray>

#include <random>
#include <set>

namespace {

using namespace std::chrono;

/// The controls of the lobby that lead to a screen: each game's tile, the wallet's pages and the profile's. A
/// tile whose pack is not there yet is tapped twice: once to fetch it and once to play.
const char* const entrances[] = {
    "tilePointRummy",
    "tileTeenPatti",
    "tileAndarBahar",
    "tileDragonTiger",
    "tileColourPrediction",
    "tileCrash",
    "tileSevenUpDown",
    "tileBaccarat",
    "tileJackpotTeenPatti",
    "tileHeadTail",
    "tileRedBlack",
    "tilePoolRummy",
    "tileTournamentRummy",
    "tileRoulette",
    "tileSlots",
    "tileLudo",
    "tilePoker",
    "tileAndarBaharPlus",
    "tileColourPeriod",
    "tileRoulette2D",
    "tileAnimalRoulette",
    "tileCarRoulette",
    "tileJhandiMunda",
    "tileDealRummy",
    "tilePracticeRummy",
    "playerCard",
    "addCash",
    "withdraw",
    "notificationsButton",
    "settingsButton",
    "footerHistory",
    "footerStatement",
    "footerRefer",
    "footerBonus",
    "footerSupport",
};

/// Taps that end the player's stay on purpose are kept out of the random pool by name rather than followed by
/// a fresh login: logging out leaves nothing to tap but the login scene, which the account journeys cover.
/// The payment app and the links open on the fake device, which only records them, so they stay in.
const QStringList leavesOnPurpose = {"logout"};

/// The controls that take a player one screen back towards the lobby. The answer of a panel that asks whether
/// to leave comes before the knob that opened it.
const QStringList exits = {"leaveYes", "leave", "resultExit", "ludoExit", "back"};

/// Texts that a player or a careless paste could put into a field.
const QStringList texts = {
    "",       "0",        "-5",     "99999999999999999999", "12.345",
    "1e9",    "Asha Rao", "९८७६५४", "<b>bold</b>",          "'; drop table users; --",
    "🎲🎲🎲", "a@b",      "   ",    "9876543210",           QString(300, 'x'),
};

constexpr int stepsPerScreen = 30;
constexpr int triesHome = 24;

int baseSeed() {
    bool given = false;
    const int seed = qEnvironmentVariableIntValue("PARLOUR_SEED", &given);
    return given ? seed : 1;
}

struct RandomTaps : Journey, testing::WithParamInterface<const char*> {
    std::mt19937 draw;
    QStringList trail;
    /// Every figure that the ledger has held for the player, in paise; a reply can carry no other.
    std::set<qint64> ledgerFigures;
    bool unreachable = false;

    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(draw); }
    template <typename T>
    const T& pick(const QList<T>& list) {
        return list[below(int(list.size()))];
    }

    static qint64 paise(const QString& figure, bool* readable) {
        QString plain = figure;
        plain.remove(QChar(u'₹')).remove(',');
        const double rupees = plain.trimmed().toDouble(readable);
        return qRound64(rupees * 100);
    }

    bool sentByServer(const QString& figure) {
        bool readable = false;
        const qint64 amount = paise(figure, &readable);
        if (!readable)
            return false;
        if (ledgerFigures.contains(amount))
            return true;
        for (const QJsonValue entry : sandbox.statement(player)) {
            ledgerFigures.insert(paise(entry[u"current_wallet"].toString(), nullptr));
        }
        return ledgerFigures.contains(amount);
    }

    void expectWalletFromServer(const QString& when) {
        const QString stored = preferences->text("wallet");
        if (!stored.isEmpty())
            EXPECT_TRUE(sentByServer(stored))
                << "the stored wallet " << stored.toStdString() << " " << when.toStdString();
        if (Scenes::Instance->current() == "HomePage.trelo" && shows("wallet")) {
            const QString shown = textOf("wallet");
            EXPECT_TRUE(sentByServer(shown))
                << "the lobby shows " << shown.toStdString() << " " << when.toStdString();
        }
    }

    bool atHome() {
        return Scenes::Instance->current() == "HomePage.trelo" && !SceneLoader::Instance->loading &&
               !shows("loadingPopUp");
    }

    /// A pop-up of the lobby that is still open.
    QQuickItem* openPopUp() {
        for (QQuickItem* item : controls()) {
            if (item->objectName().endsWith("PopUpPanel"))
                return item;
        }
        return nullptr;
    }

    /// Taps the entrance and, if that only fetched the game's pack, taps it again.
    void enter(const QString& entrance) {
        toasts.clear();
        const auto arrived = [&] {
            return (!atHome() && !SceneLoader::Instance->loading) || openPopUp() != nullptr;
        };
        tap(entrance);
        waitFor(QString("the way in by ") + entrance,
                [&] { return arrived() || !toasts.filter("Download Successfully...").isEmpty(); });
        if (!arrived()) {
            tap(entrance);
            waitFor(QString("the way in by ") + entrance, arrived);
        }
        trail += QString("entered by %1, now %2").arg(entrance, Scenes::Instance->current());
    }

    /// Where a tap would land on a control that ends the stay, which may lie over the one aimed at.
    std::function<bool(QPointF)> leavingPlaces() {
        QList<QRectF> places;
        for (const QQuickItem* item : controls()) {
            if (leavesOnPurpose.contains(nameOf(item)))
                places += item->mapRectToScene(item->boundingRect());
        }
        return [places](QPointF point) {
            return std::ranges::any_of(places, [&](const QRectF& place) { return place.contains(point); });
        };
    }

    bool leavesOnPurposeAt(QPointF point) { return leavingPlaces()(point); }

    void tapControl() {
        QList<QQuickItem*> pool = controls();
        const auto leaves = leavingPlaces();
        pool.removeIf([&](const QQuickItem* item) { return leaves(centreOf(item)); });
        if (pool.isEmpty())
            return tapPoint();
        QQuickItem* item = pick(pool);
        trail += "tap " + nameOf(item);
        tapAt(centreOf(item));
    }

    void tapPoint() {
        const QPointF point(below(window().width()), below(window().height()));
        if (leavesOnPurposeAt(point))
            return;
        trail += QString("tap at %1,%2").arg(point.x()).arg(point.y());
        tapAt(point);
    }

    void typeSomething() {
        QList<QQuickItem*> fields = controls();
        fields.removeIf([](const QQuickItem* item) {
            return !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit");
        });
        if (fields.isEmpty())
            return tapControl();
        QQuickItem* field = pick(fields);
        const QString text = pick(texts);
        trail += "type " + text.left(20) + " into " + nameOf(field);
        type(field, text);
    }

    void cutTheLink() {
        const int times = 1 + below(4);
        // A client sends at most six requests to one server at once, and a seventh waits unsent, where the
        // traffic's watch cannot tell it from a lost one; so fewer than six replies are late at a time, and a
        // new delay replaces the faults still to come.
        const int room = 5 - int(sandbox.waiting().size());
        const auto delay = [&](milliseconds duration) {
            if (room > 0) {
                sandbox.mend();
                sandbox.delay("*", duration, std::min(times, room));
            }
        };
        switch (below(8)) {
        case 0: trail += "drop calls"; return sandbox.drop("*", times);
        case 1: trail += "cut replies"; return sandbox.cut("*", times);
        case 2: trail += "refuse calls"; return sandbox.refuse("*", 500, "Server Error", times);
        case 3: trail += "delay replies"; return delay(milliseconds(500 + below(5000)));
        case 4: trail += "drop sockets"; return sandbox.dropSockets("*");
        case 5: trail += "dismiss sockets"; return sandbox.dismissSockets("*");
        // Longer than a wait for an answer lasts; these end on the way home.
        case 6: trail += "slow replies"; return delay(seconds(10 + below(15)));
        default:
            trail += "lose the network";
            unreachable = true;
            return reachability.setReachable(false);
        }
    }

    void pause() {
        trail += "pause";
        emit device.focusChanged(false);
        emit device.paused(true);
        advance(milliseconds(100 * below(40)));
        emit device.paused(false);
        emit device.focusChanged(true);
        advance(ManualClock::frame);
    }

    /// Leaves the screen by its way out or the back key, or leaves the app, which then starts again on what
    /// it stored, as a phone does with an app that it put away.
    void leave(const QString& entrance) {
        if (below(4) == 0) {
            startAgain();
        } else if (QQuickItem* exit = firstExit()) {
            trail += "leave by " + nameOf(exit);
            tapAt(centreOf(exit));
        } else {
            pressBack("back key");
        }
        // Back at the lobby, the player goes in again, unless the notice that the network is gone covers it.
        if (below(2) == 0 && atHome() && !openPopUp() && !shows("offlinePanel"))
            enter(entrance);
    }

    /// In the lobby, the back key closes the app.
    void pressBack(const QString& step) {
        trail += step;
        emit device.backPressed();
        advance(ManualClock::frame);
        if (std::exchange(device.hasQuit, false))
            startAgain();
    }

    void startAgain() {
        trail += "start the app again";
        launch();
        waitFor("the lobby after a new start", [&] { return atHome(); });
        expectWalletFromServer("after a new start");
    }

    QQuickItem* firstExit() {
        for (const QString& name : exits) {
            if (QQuickItem* item = find(name);
                item && item->isEnabled() && !leavesOnPurposeAt(centreOf(item)))
                return item;
        }
        return nullptr;
    }

    void step(const QString& entrance) {
        const int roll = below(100);
        if (roll < 50)
            tapControl();
        else if (roll < 64)
            tapPoint();
        else if (roll < 72)
            typeSomething();
        else if (roll < 80) {
            trail += "wait";
            advance(milliseconds(200 * (1 + below(20))));
        } else if (roll < 88)
            cutTheLink();
        else if (roll < 94)
            pause();
        else
            leave(entrance);
        if (unreachable && below(4) == 0) {
            trail += "network back";
            unreachable = false;
            reachability.setReachable(true);
        }
        advance(milliseconds(20 * (1 + below(20))));
        expectWalletFromServer("after " + trail.last());
    }

    /// From wherever the taps left the player, as a player would go: by a screen's own way out where it has
    /// one, and the back key elsewhere.
    void goHome() {
        sandbox.mend();
        sandbox.release();
        reachability.setReachable(true);
        advance(1s);
        for (int attempt = 0; attempt < triesHome; ++attempt) {
            if (atHome() && !openPopUp())
                return;
            if (atHome()) {
                pressBack("close " + openPopUp()->objectName());
            } else if (QQuickItem* exit = firstExit(); exit && attempt % 3 != 2) {
                trail += "home by " + nameOf(exit);
                tapAt(centreOf(exit));
            } else {
                pressBack("home by the back key");
            }
            advance(1s);
        }
        // The loading pop-up may still be on its way; it is given the ordinary patience, no more.
        waitFor("the lobby to come back", [&] { return atHome() && !openPopUp(); }, 10s);
    }
};

TEST_P(RandomTaps, LeaveTheAppWhole) {
    const QString entrance = GetParam();
    const int seed =
        baseSeed() * 1000 + int(std::ranges::find(entrances, GetParam()) - std::begin(entrances));
    draw.seed(seed);
    // The same seed draws the same steps; the network clock runs on wall time, so a socket's back-off may
    // still fall between other steps, and the trail below tells what was done.
    SCOPED_TRACE(QString("seed %1: replay with PARLOUR_SEED=%2 and the filter RandomTaps*%3")
                     .arg(seed)
                     .arg(baseSeed())
                     .arg(entrance)
                     .toStdString());
    try {
        enterLobby();
        enter(entrance);
        for (int step = 0; step < stepsPerScreen; ++step)
            this->step(entrance);
        goHome();
        expectWalletFromServer("at the end");
    } catch (...) {
        QStringList shown;
        for (const QQuickItem* item : controls())
            shown += nameOf(item);
        ADD_FAILURE() << "Steps so far: " << trail.join(" | ").toStdString() << "\nIn "
                      << Scenes::Instance->current().toStdString() << " showing "
                      << shown.join(", ").toStdString();
        throw;
    }
    if (HasFailure())
        ADD_FAILURE() << "Steps: " << trail.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, RandomTaps, testing::ValuesIn(entrances),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
