/*
 * Sends mouse and touch events to a window that holds a `TouchPad` with two buttons and a hidden
 * blocking panel in front. The click actions append the button's name to `notes`, so one list
 * shows which clicks happened and in what order. The drag test adds its own signal handlers that
 * write to the same list.
 */
#include "uikit/tests/QmlFixture.h"
#include "uikit/touch/SceneButton.h"
#include "uikit/touch/TouchPad.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : QmlFixture {
    Touches() {
        show(R"(
            TouchPad {
                anchors.fill: parent
                SceneButton {
                    objectName: "plain"; width: 100; height: 100
                    normalSprite: "up"; pressedSprite: "down"
                }
                SceneButton { objectName: "hold"; x: 200; width: 100; height: 100; canFixed: true }
            }
            Item { objectName: "panel"; visible: false; width: 100; height: 100; Blocker {} })");
        plain = find<SceneButton>("plain");
        hold = find<SceneButton>("hold");
        for (SceneButton* button : {plain, hold})
            button->clickEventAction = [this](SceneButton* clicked) { notes += clicked->objectName(); };
    }

    void press(QPoint at) { QTest::mousePress(&window, Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(&window, Qt::LeftButton, {}, at); }

    // `plain` spans x from 0 to 100 and `hold` from 200 to 300, so the gap between them belongs to
    // no button.
    const QPoint onPlain{50, 50}, onHold{250, 50};
    SceneButton *plain, *hold;
};

TEST_F(Touches, APlainButtonIsDownOnlyUnderTheFingerAndAFixedOneToggles) {
    press(onPlain);
    EXPECT_EQ(plain->sprite, "down");
    release(onPlain);
    EXPECT_EQ(plain->sprite, "up");

    tap("hold");
    EXPECT_TRUE(hold->Pressed());
    tap("hold");
    EXPECT_FALSE(hold->Pressed());
    EXPECT_THAT(notes, ElementsAre("plain", "hold", "hold"));
}

TEST_F(Touches, APanelInFrontOrAnInactivePadTakesTheTouch) {
    // The panel covers `plain` but not `hold`, so the second tap is stopped by the inactive pad
    // alone.
    find("panel")->setVisible(true);
    tap("plain");
    TouchPad::Instance->SetTouchActivity(false);
    tap("hold");
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Touches, ASecondFingerIsIgnored) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto fingers = [&] { return QTest::touchEvent(&window, screen.get()); };
    // The temporary sends its points as one event when it is destroyed, so these are four events.
    // The second finger comes and goes while the first rests on `plain`.
    fingers().press(0, onPlain);
    fingers().stationary(0).press(1, onHold);
    fingers().stationary(0).release(1, onHold);
    fingers().release(0, onPlain);
    EXPECT_THAT(notes, ElementsAre("plain"));
}

TEST_F(Touches, ADragFromOneButtonToAnotherIsADropAndNoClick) {
    using Target = TouchPadMessageTarget;
    for (const auto& [signal, name] : {std::pair{&Target::DragEnterEvent, "enter"},
                                       {&Target::DragEvent, "drag"},
                                       {&Target::DragDropEvent, "drop"}}) {
        QObject::connect(plain, signal, [this, name](const TouchPadEventArgs& touch) {
            EXPECT_EQ(touch.firstSelected, hold);
            notes += name;
        });
    }
    press(onHold);
    // At 150 the drag begins over no button, at 90 it enters `plain`, and at 50 it moves on inside
    // it, which gives one "enter" and one "drag".
    for (const int x : {150, 90, 50})
        QTest::mouseMove(&window, {x, 50});
    release(onPlain);
    EXPECT_THAT(notes, ElementsAre("enter", "drag", "drop"));
    // The press had toggled `hold`; leaving it must undo that.
    EXPECT_FALSE(hold->down);
}

} // namespace
