#pragma once

#include "uikit/windows/WarningMessController.h"

#include <QPointer>
#include <QQmlComponent>

/// A window's template: a QML file or a `Component`, whose root is a `PopUpsController`.
struct WindowTemplate {
    WindowTemplate() = default;
    WindowTemplate(QUrl url) : url(std::move(url)) {}
    WindowTemplate(QQmlComponent* component) : component(component) {}

    QUrl url;
    QPointer<QQmlComponent> component;
};

/// Opens windows above the scene and keeps the list of those that are open. When the scene is left, its
/// windows vanish without calling back; only `persistent` ones stay.
class GuiController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void()>;

    static inline GuiController* Instance = nullptr;

    GuiController();
    ~GuiController() override;

    // Each gives null for an empty template, and for a broken one after logging why. A window is destroyed
    // once it has closed, so keep it in a QPointer.
    PopUpsController* ShowPopUp(const WindowTemplate& prefab, QQuickItem* parent, Callback openCallBack,
                                Callback closeCallBack);
    PopUpsController* ShowPopUp(const WindowTemplate& prefab, Callback openCallBack, Callback closeCallBack);
    PopUpsController* ShowPopUp(const WindowTemplate& prefab, Callback closeCallBack = {});
    PopUpsController* ShowPopUpByDescription(const QString& description);

    /// A box that closes by itself after a positive `showTime`, and calls back when it has closed.
    WarningMessController* ShowMessage(const QString& caption, const QString& message, Seconds showTime,
                                       Callback completeCallback = {});
    WarningMessController* ShowMessage(const WindowTemplate& prefab, const QString& caption,
                                       const QString& message, Seconds showTime,
                                       Callback completeCallback = {});
    WarningMessController* ShowMessageWithCloseButton(const QString& caption, const QString& message,
                                                      Seconds showTime, Callback completeCallback = {});

    // The callback of the button that was tapped runs once the box has closed.
    WarningMessController* ShowMessageWithCloseButton(const QString& caption, const QString& message,
                                                      Callback cancelCallBack = {});
    WarningMessController* ShowMessageWithYesCloseButton(const QString& caption, const QString& message,
                                                         Callback yesCallBack, Callback cancelCallBack);
    WarningMessController* ShowMessageWithYesNoButton(const QString& caption, const QString& message,
                                                      Callback yesCallBack, Callback noCallBack);
    WarningMessController* ShowMessageWithYesNoCloseButton(const QString& caption, const QString& message,
                                                           Callback yesCallBack, Callback noCallBack,
                                                           Callback cancelCallBack);

    /// A window counts from the end of its opening animation to the end of its closing one.
    bool HasNoPopUp() const { return PopupsList.isEmpty(); }
    void SetControlActivity(bool active);

    QList<WindowTemplate> popUpPrefabs;
    WindowTemplate MessageWindowPrefab = QUrl("qrc:/qt/qml/Parlour/Kit/MessageWindow.qml");

private:
    /// A box has one button for each answer but `None` that is listed.
    using Answers = std::map<MessageAnswer, Callback>;

    PopUpsController* create(const WindowTemplate& prefab, QQuickItem* parent);
    void open(PopUpsController* window, Callback openCallBack, Callback closeCallBack);
    WarningMessController* CreateMessage(const WindowTemplate& prefab, const QString& caption,
                                         const QString& message, Answers answers, Seconds showTime = 0s);
    void discard(PopUpsController* window);
    void discardSceneWindows();

    QList<PopUpsController*> PopupsList;
    /// Those that are still opening too.
    QList<PopUpsController*> windows_;
};
