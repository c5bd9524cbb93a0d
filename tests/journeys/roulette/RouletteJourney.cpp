#include "engine/Scenes.h"
#include "tests/driver/Journey.h"
#include "tests/driver/PictureSizes.h"
#include "uikit/controls/PackPictures.h"

#include <QMutex>
#include <QQmlEngine>

namespace {

struct Roulette : Journey {
    void enter(double wallet = 1000) {
        launchInto("Roulette.trelo", wallet);
        waitForItem("rouletteScene");
        waitForOpenRound();
    }

    void waitForOpenRound() {
        waitFor("an open round", [&] {
            const QString left = textOf("countdown");
            return !left.isEmpty() && left != "0";
        });
        // The felt takes chips a moment after the round opens.
        advance(200ms);
    }

    /// Taps the middle of a space as the camera draws it, and waits for the server's answer.
    void tapSpace(const QString& name) {
        QQuickItem* zone = waitForItem("space_" + name);
        tapAt(zone->mapToScene(QPointF(zone->width() / 2, zone->height() / 2)));
        traffic.settle();
        advance(50ms);
    }

    QStringList sentCodes() {
        QStringList codes;
        for (const Sandbox::Call& call : sandbox.calls("api/Roulette/place_bet"))
            codes += call.field("bet");
        return codes;
    }

    /// What the toast must keep clear of: the header's pills, the countdown and limits, and the numbers at
    /// the far side of the felt.
    static QStringList besideTheToast() {
        QStringList names{"history", "wallet", "countdown", "limits", "result", "back", "settings"};
        for (int number = 3; number <= 36; number += 3)
            names += "space_high" + QString::number(number);
        return names;
    }

    /// Until the ball rests and the result shows.
    void waitForResult(const QString& pocket) {
        waitFor("the ball in " + pocket, [&] { return shows("result") && textOf("result") == pocket; });
    }
};

TEST_F(Roulette, EveryKindOfBetIsPlacedByATapInPerspective) {
    enter();
    tap("chip5");
    const QList<std::pair<QString, QString>> spaces{
        {"high17", "17"}, {"high00", "-1"},  {"high0", "0"},   {"1and2", "49"},   {"17and20", "92"},
        {"0and3", "75"},  {"01and2", "109"}, {"124n5", "111"}, {"32to36", "132"}, {"2to1row1", "46"},
        {"2nd 12", "38"}, {"1to18", "40"},   {"19to36", "41"}, {"even", "42"},    {"odd", "43"},
        {"red", "44"},    {"black", "45"},
    };
    QStringList expected;
    for (const auto& [name, code] : spaces) {
        tapSpace(name);
        expected += code;
    }
    EXPECT_EQ(sentCodes(), expected);
    const Sandbox::Call first = sandbox.calls("api/Roulette/place_bet").first();
    EXPECT_EQ(first.path, "//api/Roulette/place_bet");
    EXPECT_EQ(first.fields, (Fields{{"user_id", player.id},
                                    {"token", player.token},
                                    {"game_id", "1"},
                                    {"bet", "17"},
                                    {"amount", "5"}}));
    waitFor("the total", [&] { return textOf("total") == "Total: 85"; });
    EXPECT_EQ(sandbox.wallet(player), "915.00");
    waitFor("the balance", [&] { return textOf("wallet") == "915.00"; });
    EXPECT_EQ(textOf("playerAmount"), "915.00");
    EXPECT_EQ(textOf("textBet"), "Bet: 85.00");
    EXPECT_TRUE(shows("chip_109_0"));
    picture("a bet of each kind");
}

TEST_F(Roulette, TheBallLandsInTheServersPocketRoundAfterRound) {
    const QList<std::pair<QString, QString>> rounds{{"0", "0"}, {"-1", "00"}, {"3", "3"}, {"2", "2"}};
    for (const auto& [winning, shown] : rounds)
        sandbox.nextOutcome("roulette", winning);
    enter();
    // The win and the history are made when first shown, and kept for the rounds after.
    EXPECT_EQ(find("rouletteScene")->findChild<QQuickItem*>("winPopUp"), nullptr);
    EXPECT_EQ(find("rouletteScene")->findChild<QQuickItem*>("historyPanel"), nullptr);
    QQuickItem* win = nullptr;
    for (const auto& [winning, shown] : rounds) {
        tap("chip1");
        tapSpace("high" + shown);
        // Red and black lose on the other colour.
        tapSpace("red");
        waitForText("STOP BET");
        advance(6s);
        EXPECT_TRUE(shows("ball"));
        picture("rolling to " + shown);
        waitForResult(shown);
        picture("landed on " + shown);
        EXPECT_EQ(waitForToast("congratulation!! You Won "),
                  "congratulation!! You Won " + QString(shown == "3" ? "38" : "36"));
        QQuickItem* shownWin = waitForItem("winPopUp");
        // Made already shown, it still grows in.
        EXPECT_LT(shownWin->scale(), 1);
        if (win)
            EXPECT_EQ(shownWin, win);
        win = shownWin;
        // The past rounds take the new number as the toast shows: it stays in view.
        if (shown == "0")
            EXPECT_THAT(crowded({"toast"}, besideTheToast(), 0), testing::IsEmpty());
        if (shown == "00") {
            advance(600ms);
            picture("won on 00");
        }
        waitFor("the total back at 0", [&] { return textOf("total") == "Total: 0"; });
        waitForOpenRound();
        EXPECT_FALSE(shows("result"));
    }
    EXPECT_EQ(textOf("past0"), "2");
    EXPECT_EQ(textOf("past1"), "3");
    EXPECT_EQ(textOf("past2"), "00");
    // Four rounds of 2 staked, 36 back on each pocket and 2 more on red 3.
    EXPECT_EQ(sandbox.wallet(player), "1138.00");
    picture("history");
    tap("history");
    waitForItem("historyPanel");
    advance(500ms);
    picture("history panel");
}

TEST_F(Roulette, CancelTakesTheBetsBackAndTheNextBetStartsAfresh) {
    enter();
    tap("chip10");
    tapSpace("high7");
    tapSpace("high7");
    tapSpace("red");
    waitFor("the total", [&] { return textOf("total") == "Total: 30"; });
    EXPECT_EQ(textOf("stake_7"), "20");

    tap("cancel");
    EXPECT_EQ(waitForToast("Bet Cancelled"), "Bet Cancelled");
    EXPECT_EQ(sandbox.calls("api/Roulette/cancel_bet").last().field("game_id"), "1");
    EXPECT_EQ(sandbox.wallet(player), "1000.00");
    EXPECT_EQ(textOf("total"), "Total: 0");
    EXPECT_FALSE(shows("chip_7_0"));
    picture("cancelled");

    tapSpace("high7");
    EXPECT_TRUE(shows("chip_7_0"));
    EXPECT_FALSE(shows("chip_7_1"));
    EXPECT_EQ(textOf("total"), "Total: 10");
    EXPECT_EQ(sandbox.wallet(player), "990.00");
    picture("bet again");
}

TEST_F(Roulette, RepeatPlacesTheLastRoundsBetsOnce) {
    sandbox.nextOutcome("roulette", "36");
    enter();
    tap("repeat");
    EXPECT_EQ(waitForToast("No bets to be placed"), "No bets to be placed");
    tap("chip5");
    tapSpace("high00");
    tap("chip50");
    tapSpace("1and2");
    waitForText("STOP BET");
    waitForToast("Better Luck Next Time, You Lost ");
    waitForOpenRound();

    tap("repeat");
    waitFor("the repeated stakes", [&] { return shows("chip_-1_0") && shows("chip_49_0"); });
    EXPECT_EQ(find("chip_-1_0")->property("modelData").toMap()["value"], 5);
    EXPECT_EQ(find("chip_49_0")->property("modelData").toMap()["value"], 50);
    EXPECT_EQ(textOf("total"), "Total: 55");
    EXPECT_EQ(sandbox.wallet(player), "890.00");
    picture("repeated");
    tap("repeat");
    EXPECT_EQ(waitForToast("Previous bets already placed"), "Previous bets already placed");
    EXPECT_EQ(sandbox.calls("api/Roulette/repeat_bet").size(), 2);
}

TEST_F(Roulette, TheLimitStopsAtThreeThousandAndARefusalTakesItsChipBack) {
    enter(20000);
    tap("chip500");
    for (int chip = 0; chip < 6; ++chip)
        tapSpace("black");
    EXPECT_EQ(textOf("stake_45"), "3000");
    // Stakes taken in quick succession rise one at a time, not as a pile of numbers over the total.
    EXPECT_EQ(findAll("stakeFloat").size(), 1);
    tapSpace("black");
    EXPECT_EQ(waitForToast("Bet more than 3000"), "Bet more than 3000 cannot be placed on a single number");
    // The long refusal shows whole, clear of the chips and the buttons at the foot, and clear of the past
    // rounds and the wallet in the header, on either shape of phone; it takes the opening banner's place.
    EXPECT_FALSE(find("toastText")->property("truncated").toBool());
    EXPECT_THAT(buttonsUnder("toast"), testing::IsEmpty());
    EXPECT_THAT(crowded({"toast"}, besideTheToast(), 0), testing::IsEmpty());
    EXPECT_FALSE(shows("banner"));
    EXPECT_EQ(sandbox.calls("api/Roulette/place_bet").size(), 6);
    picture("limit");

    sandbox.refuse("api/Roulette/place_bet", 204, "Bets are paused");
    tap("chip10");
    tapSpace("high9");
    EXPECT_EQ(waitForToast("Bets are paused"), "Bets are paused");
    EXPECT_FALSE(shows("chip_9_0"));
    EXPECT_EQ(textOf("total"), "Total: 3000");
    picture("refused");
}

TEST_F(Roulette, LeavingAsksFirstAndALostLinkOffersTheWayHome) {
    enter();
    // The back key, Escape among them, opens the panel and closes it again.
    emit device.backPressed();
    waitForItem("quitGame");
    emit device.backPressed();
    waitUntilGone("quitGame");
    EXPECT_EQ(Scenes::Instance->current(), "Roulette.trelo");
    tap("back");
    waitForItem("stay");
    advance(500ms);
    picture("leave?");
    tap("stay");
    waitUntilGone("stay");
    sandbox.dropSockets("/roulette");
    waitForItem("goHome");
    advance(500ms);
    picture("connection lost");
    tap("goHome");
    waitForScene("HomePage.trelo");
}

TEST_F(Roulette, QuittingFromTheTableEndsTheApp) {
    enter();
    emit device.backPressed();
    waitForItem("quitGame");
    advance(500ms);
    tap("quitGame");
    traffic.settle();
    EXPECT_TRUE(device.hasQuit);
    EXPECT_EQ(sandbox.openSockets("/roulette"), 0);
}

TEST_F(Roulette, SettingsTurnTheSoundOffAndLeadToThe2DTableAndBack) {
    enter();
    tap("settings");
    waitForItem("soundSwitch");
    advance(500ms);
    picture("settings");
    EXPECT_FALSE(shows("volumeSlider"));
    tap("volumeKnob");
    waitForItem("volumeSlider");
    QQuickItem* slider = find("volumeSlider");
    // A drag to the quarter mark of the track.
    drag(slider->mapToScene(QPointF(slider->width() - 24, slider->height() / 2)),
         slider->mapToScene(QPointF(24 + (slider->width() - 48) / 4, slider->height() / 2)));
    waitFor("the volume", [&] { return textOf("volumeLevel") == "25%"; });
    picture("volume");
    tap("volumeKnob");
    waitUntilGone("volumeSlider");
    tap("soundSwitch");
    EXPECT_EQ(Preferences::Instance->text("sound"), "");
    // Bets wait while the panel is open.
    tapSpace("red");
    EXPECT_TRUE(sandbox.calls("api/Roulette/place_bet").isEmpty());
    tap("settingsTab1");
    waitForItem("frameTime");
    picture("table settings");

    tap("room2D");
    waitForScene("Roulette2D.trelo");
    waitFor("one table open", [&] { return sandbox.openSockets("/roulette") == 1; });
    tap("room3D");
    waitForScene("Roulette.trelo");
    waitForOpenRound();
    tapSpace("red");
    EXPECT_EQ(sandbox.calls("api/Roulette/place_bet").size(), 1);
}

TEST_F(Roulette, EachTableOpensFromItsLobbyTile) {
    enterLobby();
    tap("tileRoulette");
    waitForToast("Download Successfully...");
    tap("tileRoulette");
    waitForScene("Roulette.trelo");
    waitForItem("rouletteScene");
    open("HomePage.trelo");

    // Both tables share one pack, which is on the phone by now.
    tap("tileRoulette2D");
    waitForScene("Roulette2D.trelo");
    waitForItem("roulette2DScene");
}

TEST_F(Roulette, TheTablesLargePicturesDecodeAtTheScreensPixelsOfThemAndNeverSofter) {
    enter();
    // The files' pixels, against what this screen draws of them where the camera brings them nearest. (The
    // wooden table is drawn larger than its file even here.)
    const QList<std::pair<QString, QSize>> files{{"Roulette/felt", {2380, 896}},
                                                 {"Roulette/bowl", {1120, 1120}}};
    for (const auto& [name, file] : files) {
        const QSize decoded = decodedPixels(window(), name);
        EXPECT_LT(decoded.width(), file.width()) << qPrintable(name);
        EXPECT_GT(decoded.width(), file.width() / 4) << qPrintable(name);
    }
    // The felt's front edge, the nearest to the camera, is drawn no wider than its decoded pixels.
    QQuickItem* felt = shownPicture(window(), "Roulette/felt");
    ASSERT_NE(felt, nullptr);
    const qreal front =
        QLineF(felt->mapToScene({0, felt->height()}), felt->mapToScene({felt->width(), felt->height()}))
            .length();
    EXPECT_GE(decodedPixels(window(), "Roulette/felt").width(), front * window().effectiveDevicePixelRatio());

    // On a screen with twice the pixels for each unit, as a dense phone has, each gets its file's pixels.
    window().resize(window().size() * 2);
    advance(100ms);
    for (const auto& [name, file] : files)
        waitFor(name + " at its file's pixels", [&] { return decodedPixels(window(), name) == file; });
}

/// The packs' pictures, counting each decode by the picture's name.
struct CountedPictures : PackPictures {
    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requested) override {
        QQuickTextureFactory* texture = PackPictures::requestTexture(id, size, requested);
        const QMutexLocker locked(&lock);
        decodes[id] += 1;
        return texture;
    }

    QMutex lock;
    QHash<QString, int> decodes;
};

TEST_F(Roulette, OnItsFirstOpeningEachLargePictureOfTheTableIsDecodedOnceAtEitherRatio) {
    launchInto("HomePage.trelo");
    QQmlEngine* engine = qmlEngine(window().contentItem()->childItems().first());
    ASSERT_NE(engine, nullptr);
    auto* counted = new CountedPictures;
    engine->removeImageProvider(PackPictures::name);
    engine->addImageProvider(PackPictures::name, counted);

    for (const QSize screen : {QSize(1280, 720), QSize(1600, 720)}) {
        SCOPED_TRACE(screen.width());
        window().resize(screen);
        advance(100ms);
        {
            const QMutexLocker locked(&counted->lock);
            counted->decodes.clear();
        }
        open("Roulette.trelo");
        waitForOpenRound();
        window().grabWindow();
        {
            const QMutexLocker locked(&counted->lock);
            for (const QString name : {"felt", "table", "pit", "rotor", "bowl", "turret"})
                EXPECT_EQ(counted->decodes.value("Roulette/" + name), 1) << qPrintable(name);
        }
        open("HomePage.trelo");
    }
}

} // namespace
