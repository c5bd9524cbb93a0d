/*
 * Takes a window through its states, from Created over Opening and Open to Closing, and emits
 * OpenEvent and CloseEvent when the animations end. The fader runs them if there is one, otherwise
 * a zero delay stands in. A cover on top blocks the controls outside the Open state.
 */
#include "uikit/windows/PopUpsController.h"

#include "uikit/sound/SoundMaster.h"
#include "uikit/tween/SimpleTween.h"
#include "uikit/windows/GuiFader_v2.h"

namespace {

/// Takes the taps meant for what lies below. Disabling the controls instead would flash them grey.
class Cover final : public QQuickItem {
public:
    explicit Cover(QQuickItem* window) : QQuickItem(window) {
        // An item receives no mouse presses until it accepts buttons.
        setAcceptedMouseButtons(Qt::AllButtons);
        setZ(std::numeric_limits<int>::max());
    }

private:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

} // namespace

PopUpsController::PopUpsController() : cover_(new Cover(this)) {}

void PopUpsController::ShowWindow() {
    if (state_ != State::Created)
        return;
    state_ = State::Opening;
    SetControlActivity(false);
    if (playOpen)
        SoundMaster::SoundPlayOpenWindow();

    const auto opened = [this] {
        // The window may have begun closing meanwhile; a late call must not reopen it.
        if (state_ != State::Opening)
            return;
        state_ = State::Open;
        SetControlActivity(true);
        emit OpenEvent(this);
    };
    if (auto* fader = findChild<GuiFader_v2*>())
        fader->FadeIn(opened);
    else
        TweenExt::DelayAction(this, 0s, opened);
}

void PopUpsController::CloseWindow(bool playSound) {
    // Sets and tests the state in one go, so a second close does nothing.
    if (std::exchange(state_, State::Closing) == State::Closing)
        return;
    SetControlActivity(false);
    if (playSound)
        SoundMaster::SoundPlayCloseWindow();

    const auto closed = [this] { emit CloseEvent(this); };
    if (auto* fader = findChild<GuiFader_v2*>())
        fader->FadeOut(closed);
    else
        TweenExt::DelayAction(this, 0s, closed);
}

void PopUpsController::CloseWindow(Seconds delay, std::function<void()> completeCallback) {
    // If the window is already closing when the time is up, CloseWindow() simply returns.
    SimpleTween::Value(this, 0, 1, delay)
        .AddCompleteCallBack(std::move(completeCallback))
        .AddCompleteCallBack([this] { CloseWindow(); });
}

void PopUpsController::SetControlActivity(bool active) {
    // A closing window stays covered even when asked to become active.
    cover_->setVisible(!active || isClosing());
    // Moves keyboard focus off the controls too.
    if (cover_->isVisible())
        cover_->forceActiveFocus();
}

void PopUpsController::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    cover_->setSize(now.size());
}
