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

} // namespace
