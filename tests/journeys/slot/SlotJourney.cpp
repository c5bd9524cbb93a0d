/*
 * Plays the slot machine against the sandbox's rounds and checks that reels, popups and wallet
 * follow the server. Most tests script a round's window while bets are open, may place a bet, wait
 * for the timer to read 0 and then for the reels to rest, and compare the reels with the script.
 * The script has to be in place before the round closes. Windows are lists of fifteen symbols,
 * three rows of five with the top row first, in the script and in what is read back.
 */
#include "core/Configuration.h"
#include "games/slot/SlotManager.h"
#include "tests/driver/Journey.h"

namespace {

// The rows are A A A B C, then B W B B C, then C C A A A.
const QStringList winning = {"A", "A", "A", "B", "C", "B", "W", "B", "B", "C", "C", "C", "A", "A", "A"};
// The middle row is five "*" and the round still counts as lost, so that symbol pays nothing on a
// line.
const QStringList losing = {"A", "B", "C", "W", "*", "*", "*", "*", "*", "*", "B", "C", "A", "B", "C"};
// Also read backwards with `key()`, from a reel's number to the server's name, which needs every
// number to be unique. The numbers are positions in `iconSprites()` as well.
const QHash<QString, int> numbers{{"*", 0}, {"A", 1}, {"B", 2}, {"C", 3}, {"W", 4}};

struct Slot : Journey {
    void SetUp() override {
        // The wallet starts at 1000, on which the amounts expected below rest: 980 after one bet
        // of 20, for example.
        launchInto("Slot.trelo", 1000);
        waitForItem("betButton");
    }

    // Looks the manager up afresh on each call and fails the test when there is none, so callers
    // can use the reference without a check. The scene owns it, so the reference must not be used
    // after leaving the scene.
    SlotManager& manager() {
        auto* found = find("slotScene")->findChild<SlotManager*>();
        if (!found)
            throw Failure("The slot scene has no manager");
        return *found;
    }

    void waitForTimer(const QString& seconds) {
        waitFor("the countdown to read " + seconds, [&] { return manager().timertext == seconds; });
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] { return manager().betEnabled.value(); });
    }

    void scriptWindow(const QStringList& grid) {
        sandbox.nextOutcome("slot", QJsonObject{{"grid", QJsonArray::fromStringList(grid)}});
    }

    // Reels that have not started count as resting too, so wait for the timer to read 0 before
    // calling this.
    void waitForRest() {
        waitFor("the reels to rest", [&] {
            const auto reels = manager().slotController.slotGroupsBeh;
            return std::ranges::none_of(reels,
                                        [](const SlotGroupBehavior* reel) { return reel->turning.value(); });
        });
    }

    /// What the reels show, as the server names the symbols, row by row from the top.
    QStringList shownWindow() {
        QStringList shown;
        for (int row = 0; row < 3; ++row) {
            // Reels are the inner loop, which gives the row order of the scripted grid and lets
            // the two lists be compared directly. A number without a name becomes "?" and fails
            // that comparison.
            for (const SlotGroupBehavior* reel : manager().slotController.slotGroupsBeh)
                shown += numbers.key(reel->shownAt(row), "?");
        }
        return shown;
    }

    QList<QQuickItem*> tilesOf(int reel) {
        QList<QQuickItem*> tiles = find("Reel(" + QString::number(reel) + ")")->childItems();
        // A reel may have other children, so its tiles are picked out by the prefix of their
        // object names.
        tiles.removeIf([](const QQuickItem* item) { return !item->objectName().startsWith("SlotSymbol: "); });
        return tiles;
    }

    /// What the reels draw in the window, row by row from the top, read from the tiles' pictures.
    QStringList drawnWindow() {
        const QStringList sprites = manager().slotController.iconSprites();
        QStringList drawn;
        for (int row = 0; row < 3; ++row) {
            for (int reel = 0; reel < 5; ++reel) {
                QString symbol = "?";
                for (const QQuickItem* tile : tilesOf(reel)) {
                    // Hidden tiles are passed over, since they may carry a row as well. A row
                    // without a visible tile, or with a picture missing from `iconSprites()`
                    // (index -1), stays "?".
                    if (tile->isVisible() && tile->property("row").toInt() == row)
                        symbol = numbers.key(int(sprites.indexOf(tile->property("name").toString())), "?");
                }
                drawn += symbol;
            }
        }
        return drawn;
    }

    /// The scene's item of that name, shown or not, if it has been made.
    QQuickItem* madeItem(const QString& name) {
        // Searches breadth first through the child items whatever their visibility, so a null
        // result means that the item does not exist, not that it is hidden.
        QList<QQuickItem*> queue{find("slotScene")};
        while (!queue.isEmpty()) {
            QQuickItem* item = queue.takeFirst();
            if (item->objectName() == name)
                return item;
            queue += item->childItems();
        }
        return nullptr;
    }
    bool made(const QString& name) { return madeItem(name) != nullptr; }

    /// Whether the winning line's drawing has been made.
    bool lineDrawn(int line) {
        const QQuickItem* view = madeItem("serverLine" + QString::number(line));
        // The line's view can exist while its `item` is still null, so finding the view alone does
        // not prove that the line was drawn.
        return view && view->property("item").value<QObject*>();
    }

    QString shownWallet() { return textOf("walletAmount"); }
};

TEST_F(Slot, EarlyAndLastSecondBetsRestOnTheServersWindowAndKeepTheLedgersWallet) {
    waitForOpenRound();
    // No line is played until the player picks them; the stake sent is the line bet.
    EXPECT_EQ(manager().slotControls.SelectedLinesCount, 0);
    picture("open round");
    scriptWindow(winning);
    tap("betButton");
    EXPECT_EQ(textOf("betButton"), "BET PLACED");
    const auto bet = sandbox.calls("api/slotgame/place_bet").last();
    EXPECT_EQ(bet.fieldNames(), (QStringList{"user_id", "token", "game_id", "amount"}));
    EXPECT_EQ(bet.field("amount"), "20");
    EXPECT_EQ(shownWallet(), "980.00");
    advance(1s);
    picture("spinning");

    waitForTimer("0");
    waitForRest();
    EXPECT_EQ(shownWindow(), winning);
    waitFor("the win", [&] { return manager().WinPopup.value(); });
    advance(0.5s);
    picture("win");
    // Lines 1 (middle), 2 (top) and 4 win 4, 1 and 1 times the line bet of 20.
    EXPECT_EQ(manager().Lines.value(),
              (QList<bool>{true, true, false, true, false, false, false, false, false, false}));
    // The shown win climbs to its total, so the text has to be waited for: 80 + 20 + 20 = 120,
    // which takes the wallet from 980 to 1100.
    waitFor("the win to count up", [&] { return textOf("win") == "₹120"; });
    EXPECT_EQ(sandbox.wallet(player), "1100.00");
    EXPECT_EQ(shownWallet(), "1100.00");
    // The stored wallet has one decimal where the ledger and the screen have two; the amount is
    // the same.
    EXPECT_EQ(Configuration::GetWallet(), "1100.0");

    // The next round, bet with a second to go.
    waitForOpenRound();
    scriptWindow(losing);
    // The bet goes out with one second left and must still count for this round: 1100 - 20 = 1080.
    waitForTimer("1");
    tap("betButton");
    EXPECT_EQ(shownWallet(), "1080.00");
    waitForTimer("0");
    waitForRest();
    EXPECT_EQ(shownWindow(), losing);
    waitForToast("Better Luck Next Time, You Lost 20");
    // The verdict's toast hides neither the round's timer nor a control.
    const auto rectOf = [&](const QString& name) {
        // Both rectangles are mapped to the scene because items with different parents have
        // different coordinates.
        return find(name)->mapRectToScene(find(name)->boundingRect());
    };
    EXPECT_FALSE(rectOf("toast").intersects(rectOf("timer")));
    EXPECT_THAT(buttonsUnder("toast"), testing::IsEmpty());
    EXPECT_TRUE(manager().LosePopup.value());
    picture("loss");
    EXPECT_EQ(sandbox.wallet(player), "1080.00");
    EXPECT_EQ(shownWallet(), "1080.00");
}

TEST_F(Slot, ARoundWithoutABetSpinsToItsWindowAndShowsNoResult) {
    waitForOpenRound();
    scriptWindow(winning);
    waitForTimer("0");
    // Without a bet the reels start at the close, so they are given half a second to get going.
    advance(0.5s);
    EXPECT_TRUE(manager().slotController.slotsRunned.value());
    advance(2s);
    picture("spinning fast");
    waitForRest();
    EXPECT_EQ(shownWindow(), winning);
    EXPECT_EQ(drawnWindow(), winning);
    EXPECT_THAT(sound.played, testing::IsSupersetOf(
                                  {"place-bet.mp3", "spin-sound-slot.wav", "reels.wav", "reel-stop.wav"}));
    // Leaves time for a late popup before checking that none came.
    advance(6s);
    EXPECT_FALSE(manager().WinPopup.value() || manager().LosePopup.value());
    EXPECT_EQ(sandbox.calls("api/slotgame/place_bet").size(), 0);
    EXPECT_EQ(shownWallet(), "1000.00");
}

TEST_F(Slot, ARefusedBetFreesTheButtonAndTheReelsStillSpinAtTheClose) {
    waitForOpenRound();
    sandbox.refuse("api/slotgame/place_bet", 406, "Insufficient Wallet Amount");
    tap("betButton");
    waitForToast("Insufficient Wallet Amount");
    EXPECT_TRUE(manager().betEnabled.value());
    EXPECT_EQ(textOf("betButton").startsWith("BET"), true);
    EXPECT_EQ(shownWallet(), "1000.00");

    // The refused bet took no money, and the round runs on to its scripted window without it.
    scriptWindow(losing);
    waitForTimer("0");
    waitForRest();
    EXPECT_EQ(shownWindow(), losing);
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(Slot, TheHiddenPartsAreMadeWhenFirstShownAndKept) {
    // A reel draws only the tiles that can come into sight, a third of its cylinder.
    EXPECT_EQ(tilesOf(0).size(), 10);
    for (const QString& name :
         {"payTablePanel", "bigWin", "jackPotWin", "spinButton", "hold0", "payTableLines"})
        EXPECT_FALSE(made(name)) << qPrintable(name);
    // The winning lines are drawn from their first win.
    EXPECT_FALSE(lineDrawn(0));

    tap("payTableButton");
    QQuickItem* panel = waitForItem("payTablePanel");
    EXPECT_FALSE(made("payTableLines"));
    tap("payTableNext");
    waitForItem("payTableLines");
    tap("payTableClose");
    waitUntilGone("payTablePanel");
    EXPECT_TRUE(made("payTablePanel"));
    tap("payTableButton");
    // The same pointer proves that the panel was kept and shown again, not built a second time.
    EXPECT_EQ(waitForItem("payTablePanel"), panel);
    tap("payTableClose");
    waitUntilGone("payTablePanel");

    // A lost round draws none of the winning lines.
    waitForOpenRound();
    scriptWindow(losing);
    tap("betButton");
    waitForTimer("0");
    waitForRest();
    // The verdict may follow after the reels rest, so the lines are checked once it is in; before
    // that they would be missing in any case.
    waitFor("the loss", [&] { return manager().LosePopup.value(); });
    EXPECT_FALSE(lineDrawn(0));
}

TEST_F(Slot, ThePayTableShowsWhatTheServerPays) {
    tap("payTableButton");
    waitForText("5 in a row");
    EXPECT_TRUE(sees("x25 line bet"));
    advance(0.5s);
    picture("pay table");
    tap("payTableNext");
    waitForText("Line 10");
    picture("pay lines");
    tap("payTableClose");
    waitUntilGone("payTablePanel");
}

TEST_F(Slot, TheMachinesOwnFeaturesPlayLocallyAndStakeNothing) {
    manager().setKitFeatures(true);
    waitForItem("spinButton");
    SlotControls& controls = manager().slotControls;
    tap("hold1");
    EXPECT_EQ(controls.hold.holdReels.value().value(1), true);
    tap("autoSpinsPlus");
    EXPECT_EQ(controls.AutoSpinCount, 2);
    picture("own features");
    // Copied before the spins start, to show afterwards that the held reel kept its tiles
    // throughout.
    const QList<int> held = manager().slotController.slotGroupsBeh[1]->tiles;
    tap("autoSpin");
    EXPECT_TRUE(controls.Auto.value());
    // The window's three stars win free spins, and each is used up.
    waitFor("the auto and free spins to end", [&] {
        return !controls.Auto.value() && controls.FreeSpins == 0 &&
               !manager().slotController.slotsRunned.value();
    });
    EXPECT_EQ(controls.AutoSpinsCounter, 2);
    // Two auto spins and at least one free spin make three or more.
    EXPECT_GE(manager().slotController.spinCount, 3U);
    EXPECT_EQ(manager().slotController.slotGroupsBeh[1]->tiles.value(), held);

    // A line played again burns: the dotted renderer lights it three dots a frame.
    manager().slotController.linesController.renderer = "dot";
    tap("lineButton10");
    EXPECT_EQ(controls.SelectedLinesCount, 10);
    tap("lineButton10");
    EXPECT_EQ(controls.SelectedLinesCount, 9);
    tap("lineButton10");
    EXPECT_EQ(controls.SelectedLinesCount, 10);
    advance(0.5s);
    EXPECT_TRUE(manager().slotController.linesController.lines[9].shown);
    picture("dotted line");

    // Ten cherries in the round's window make the machine's mega jackpot, which is only a show.
    tap("hold1");
    scriptWindow({"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "B", "C", "W", "*", "B"});
    // The hold on reel 1 was tapped again before this, as a held reel would keep its old tiles and
    // miss the window.
    waitForTimer("0");
    waitFor("the jackpot window", [&] { return controls.jackPotShown == 3; });
    advance(1.5s);
    picture("jackpot");
    EXPECT_EQ(sandbox.calls("api/slotgame/place_bet").size(), 0);
    EXPECT_EQ(shownWallet(), "1000.00");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
}

TEST_F(Slot, LeavingMidSpinClosesTheSocketAndGoesHome) {
    waitForOpenRound();
    EXPECT_EQ(sandbox.openSockets("/slot_game"), 1);
    tap("betButton");
    advance(2s);
    EXPECT_TRUE(manager().slotController.slotsRunned.value());
    tap("back");
    waitForScene("HomePage.trelo");
    // Lets the closing of the socket reach the sandbox before its open sockets are counted.
    traffic.settle();
    EXPECT_EQ(sandbox.openSockets("/slot_game"), 0);
    // The round goes on without the screen: its close and result reach nobody.
    advance(30s);
    EXPECT_EQ(sandbox.calls("api/slotgame/get_result").size(), 0);
    // The stake was taken when the bet was placed and stays taken: 1000 - 20 = 980.
    EXPECT_EQ(sandbox.wallet(player), "980.00");
}

} // namespace
