#pragma once

#include "engine/Clock.h"
#include "engine/Shown.h"

#include <QQuickItem>

/// The root of every window template. It fills its parent, and a `GuiFader_v2` below it, usually a
/// `WindowFrame`, animates it. It opens once and closes once.
class PopUpsController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The name by which `GuiController::ShowPopUpByDescription` finds the template.
    EDITED(QString, description)
    /// Stays open when the scene is left.
    EDITED(bool, persistent, false)
    EDITED(bool, playOpen, false)
    EDITED(bool, playClose, false)

    PopUpsController();

    void ShowWindow();
    void CloseWindow() { CloseWindow(playClose.value()); }
    void CloseWindow(bool playSound);
    /// Waits, calls back, and then closes.
    void CloseWindow(Seconds delay, std::function<void()> completeCallback);
    /// `CloseWindow` for the template's own buttons.
    Q_INVOKABLE void closeWindow() { CloseWindow(); }

    virtual void RefreshWindow() {}
    /// Whether taps reach the window's controls.
    void SetControlActivity(bool active);

    /// From the end of the opening animation to the start of closing.
    bool IsVisible() const { return state_ == State::Open; }
    bool isClosing() const { return state_ == State::Closing; }

signals:
    void OpenEvent(PopUpsController* window);
    void CloseEvent(PopUpsController* window);

private:
    enum class State { Created, Opening, Open, Closing };

    void geometryChange(const QRectF& now, const QRectF& before) override;

    State state_ = State::Created;
    QQuickItem* cover_;
};
