/*
 * Opens pop-ups from QML templates through `GuiController`, moves time on with `wait` and checks
 * visibility, geometry and callbacks. Callbacks append to `notes`, so their number and order are
 * checked together. Many waits stop just before or at the end of an opening or closing, because
 * what counts as open changes there. The slider test stands apart and needs no window.
 */
#include "uikit/tests/QmlFixture.h"
#include "uikit/windows/GuiController.h"
#include "uikit/windows/PSlider.h"

#include <QSignalSpy>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Windows : QmlFixture {
    Windows() {
        show(R"(
            GuiController { anchors.fill: parent }
            property Component plain: PopUpsController { description: "plain"; WindowFrame {} }
            property Component lasting: PopUpsController { description: "lasting"; persistent: true }
            property Component drawer: PopUpsController {
                GuiFader_v2 {
                    anchors.fill: parent
                    guiPanel: panel
                    winOptions {
                        instantiatePosition: WindowAnim.RightMiddleOut
                        inAnim: WindowAnim.Move
                        inMoveAnim.toPosition: WindowAnim.RightMiddleIn
                        inMoveAnim.time: 1
                        outAnim: WindowAnim.Scale
                        outScaleAnim.scaleType: WindowAnim.Right
                        outEase: EaseAnim.EaseInQuad
                    }
                    Item { id: panel; objectName: "panel"; width: 200; height: 100 }
                }
            })");
        gui = GuiController::Instance;
    }

    QQmlComponent* prefab(const char* name) const { return root->property(name).value<QQmlComponent*>(); }
    // The text is captured by value, because the callback runs long after the caller's temporary
    // string is gone.
    GuiController::Callback note(const QString& text) {
        return [this, text] { notes += text; };
    }

    GuiController* gui;
};

TEST_F(Windows, OpenOnceAndCloseOnce) {
    // Closing destroys the pop-up, so it is watched through a `QPointer` that turns null.
    const QPointer popUp = gui->ShowPopUp(prefab("plain"), note("open"), note("closed"));
    popUp->ShowWindow();
    EXPECT_TRUE(gui->HasNoPopUp());
    wait(0.2s);
    EXPECT_TRUE(popUp->IsVisible());
    EXPECT_EQ(popUp->size(), QSizeF(1280, 720));

    popUp->CloseWindow();
    wait(0.1s);
    // A second close halfway through must neither restart the closing nor report twice: the pop-up
    // still counts at 0.1 s and is gone at 0.2 s.
    popUp->CloseWindow();
    EXPECT_FALSE(gui->HasNoPopUp());
    wait(0.1s);
    EXPECT_TRUE(gui->HasNoPopUp());
    EXPECT_FALSE(popUp);
    EXPECT_THAT(notes, ElementsAre("open", "closed"));
}

TEST_F(Windows, OneClosedWhileOpeningNeverCountsAsOpen) {
    PopUpsController* popUp = gui->ShowPopUp(prefab("plain"), note("open"), note("closed"));
    wait(0.1s);
    // Closed at 0.1 s, before the opening has ended. The long wait after it would let a late
    // "open" show up.
    popUp->CloseWindow();
    wait(1s);
    EXPECT_THAT(notes, ElementsAre("closed"));
    EXPECT_TRUE(gui->HasNoPopUp());
}

TEST_F(Windows, GoSilentlyWithTheirSceneUnlessPersistent) {
    gui->popUpPrefabs = {prefab("plain"), prefab("lasting")};
    const QPointer lasting = gui->ShowPopUpByDescription("lasting");
    const QPointer timed = gui->ShowMessage("", "Bye", 1s, note("timed"));
    const QPointer opening = gui->ShowPopUp(prefab("plain"), note("open"), note("closed"));
    scenes.activate("Other");
    // Two seconds outlast both the 1 s message and the opening, so a callback left behind by a
    // destroyed pop-up would appear in `notes`.
    wait(2s);
    EXPECT_TRUE(lasting && lasting->IsVisible());
    EXPECT_FALSE(timed || opening);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Windows, AnEmptyOrBrokenTemplateGivesNone) {
    // No template is a silent null, while a file that cannot be loaded is a null with a log entry
    // that names it.
    EXPECT_FALSE(gui->ShowPopUp({}));
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_FALSE(gui->ShowPopUp(QUrl("qrc:/Missing.qml")));
    EXPECT_TRUE(log.has("Missing.qml"));
}

TEST_F(Windows, APanelMovesAndScalesAsItsOptionsSay) {
    PopUpsController* drawer = gui->ShowPopUp(prefab("drawer"));
    // The panel is found once but mapped at each call, so the rectangle includes its position and
    // scale at that moment.
    const auto drawn = [panel = find("panel")] { return panel->mapRectToScene(panel->boundingRect()); };
    EXPECT_GE(drawn().left(), 1280);
    wait(1s);
    // At rest against the right edge and centred vertically: 1280 - 200 = 1080 and (720 - 100) / 2
    // = 310.
    EXPECT_EQ(drawn(), QRectF(1080, 310, 200, 100));
    drawer->CloseWindow();
    wait(0.1s);
    // EaseInQuad covers 0.5 * 0.5 = 0.25 of the way at half the time, so the width is 200 * 0.75 =
    // 150. The right edge stays put at 1130 + 150 = 1280.
    EXPECT_EQ(drawn(), QRectF(1130, 310, 150, 100));
}

TEST_F(Windows, AMessageBoxTakesOneAnswerAndOnlyOnceItIsOpen) {
    for (const QString answer : {"yes", "no", "cancel"}) {
        gui->ShowMessageWithYesNoCloseButton("Leave", "Are you sure?", note("yes"), note("no"),
                                             note("cancel"));
        // The tap at 0.16 s comes too early and must be ignored. At 0.2 s the box is open and
        // takes the first answer, and the extra "no" must not replace it.
        wait(0.16s);
        tap("yesButton");
        wait(0.04s);
        tap(answer + "Button");
        tap("noButton");
        EXPECT_THAT(notes, IsEmpty());
        wait(0.2s);
        // Takes the notes out as it checks them, so the next round starts with an empty list.
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre(answer));
    }
}

TEST_F(Windows, ATimedMessageHasNoButtonsAndClosesByItself) {
    gui->ShowMessage("", "1200", 3s, note("done"));
    // At 3 s the box still exists but has not reported; "done" follows within the next 0.2 s.
    wait(3s);
    EXPECT_FALSE(find("cancelButton")->isVisible());
    EXPECT_THAT(notes, IsEmpty());
    wait(0.2s);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST(Sliders, ClampAndNotifyUnlessAskedNotTo) {
    PSlider slider;
    const QSignalSpy changes(&slider, &PSlider::OnValueChanged);
    slider.SetValueWithoutNotify(0.75);
    // 0.75 + 0.5 is clamped to 1.0, and the silent 0.75 leaves no entry.
    slider.AddAmount(0.5);
    EXPECT_THAT(changes, ElementsAre(QVariantList{1.0}));
}

} // namespace
