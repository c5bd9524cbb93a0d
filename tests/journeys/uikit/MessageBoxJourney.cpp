#include "core/CommonUtil.h"
#include "tests/driver/Journey.h"
#include "uikit/windows/GuiController.h"

namespace {

using MessageBox = Journey;

TEST_F(MessageBox, EachButtonGivesItsOwnAnswer) {
    storeLogin();
    launch();
    waitForScene("HomePage.trelo");

    QStringList answers;
    const auto note = [&](const QString& answer) { return [&answers, answer] { answers += answer; }; };
    for (const QString answer : {"Yes", "No", "Cancel"}) {
        GuiController::Instance->ShowMessageWithYesNoCloseButton(
            "Leave the table", "Do you want to leave now?", note("Yes"), note("No"), note("Cancel"));
        waitFor("the box to open", [] { return !GuiController::Instance->HasNoPopUp(); });
        EXPECT_TRUE(sees("Do you want to leave now?"));
        if (answers.isEmpty())
            picture("message box");
        tap(answer);
        waitUntilGone("messageWindow");
    }
    EXPECT_THAT(answers, testing::ElementsAre("Yes", "No", "Cancel"));
}

// The lobby carries no sound master of the kit's; its boxes click all the same while the sound is on. A box
// clicks on opening; it closes silently unless a button of its own closes it.
TEST_F(MessageBox, ClicksOnOpeningWhileTheSoundIsOnInASceneWithoutASoundMaster) {
    enterLobby();
    const auto clicksOfABox = [&] {
        advance(1s);
        sound.played.clear();
        auto* box = GuiController::Instance->ShowMessageWithCloseButton("Notice", "Tables close at midnight");
        waitFor("the box to open", [] { return !GuiController::Instance->HasNoPopUp(); });
        const qsizetype opening = sound.played.count("button-click.wav");
        box->CloseWindow();
        waitUntilGone("messageWindow");
        return std::pair(opening, sound.played.count("button-click.wav"));
    };
    EXPECT_EQ(clicksOfABox(), (std::pair<qsizetype, qsizetype>(1, 1)));
    tap("settingsButton");
    tap("soundToggle");
    EXPECT_EQ(preferences->text("sound"), "");
    EXPECT_EQ(clicksOfABox(), (std::pair<qsizetype, qsizetype>(0, 0)));
}

// A box over a pop-up stands in front of it: a passing message shows in the box, or clear of both, and not in
// the head of the pop-up that the box covers.
TEST_F(MessageBox, AToastWhileABoxStandsOverAPopUpShowsInTheBoxAndCrossesNoFrame) {
    enterLobby();
    // Tall enough to stand in the way of the message's own place at the foot of the lobby.
    tap("notificationsButton");
    waitForItem("notificationsPopUpPanel");
    GuiController::Instance->ShowMessageWithCloseButton("Notice", "Tables close at midnight");
    waitFor("the box to open", [] { return !GuiController::Instance->HasNoPopUp(); });
    CommonUtil::ShowToast("Tables reopen at nine");
    waitForToast("Tables reopen at nine");
    advance(0.3s);
    picture("toast over a box");
    const auto bounds = [&](const QString& name) {
        const QQuickItem* item = waitForItem(name);
        return item->mapRectToScene(item->boundingRect());
    };
    const QRectF pill = bounds("toast");
    EXPECT_TRUE(bounds("messageWindowPanel").contains(pill) ||
                !bounds("notificationsPopUpPanel").intersects(pill))
        << "the toast at " << pill.x() << ", " << pill.y();
    EXPECT_THAT(framesCrossed("toast"), testing::IsEmpty());
}

} // namespace
