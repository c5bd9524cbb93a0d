/*
 * Builds windows from QML templates, follows each one from opening to closing, and destroys it
 * afterwards. The public calls go through create(), which builds and parents a window, and open(),
 * which registers it, connects its signals and shows it. Message boxes take the same path, with a
 * map from answers to callbacks that also decides which buttons appear. A window is in windows_
 * from the moment it is opened, but joins PopupsList only at its OpenEvent. Closing and leaving
 * the scene both end in discard(), and only closing runs the close callback.
 */
#include "uikit/windows/GuiController.h"

#include "engine/Log.h"
#include "engine/Scenes.h"
#include "uikit/tween/SimpleTween.h"

#include <QQmlContext>
#include <QQmlProperty>

using enum MessageAnswer;

GuiController::GuiController() {
    // The first controller stays the Instance; a later one schedules its own deletion and never
    // listens for scene changes.
    if (Instance) {
        deleteLater();
        return;
    }
    Instance = this;
    connect(Scenes::Instance, &Scenes::leaving, this, &GuiController::discardSceneWindows);
}

GuiController::~GuiController() {
    // While the lists that their going edits are still there.
    qDeleteAll(QList(windows_));
    // A surplus controller that dies must not clear the pointer to the registered one.
    if (Instance == this)
        Instance = nullptr;
}

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& prefab, QQuickItem* parent,
                                           Callback openCallBack, Callback closeCallBack) {
    PopUpsController* window = create(prefab, parent);
    // When nothing could be built, neither callback is ever called and the caller gets null.
    if (window)
        open(window, std::move(openCallBack), std::move(closeCallBack));
    return window;
}

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& prefab, Callback openCallBack,
                                           Callback closeCallBack) {
    return ShowPopUp(prefab, this, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& prefab, Callback closeCallBack) {
    return ShowPopUp(prefab, this, {}, std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUpByDescription(const QString& description) {
    // A template tells its description only once it has been built.
    for (const WindowTemplate& prefab : popUpPrefabs) {
        // Templates are tried in list order and the first match wins. Every candidate before it is
        // fully built and then deleted, without having been opened or entered in a list.
        PopUpsController* window = create(prefab, this);
        if (window && window->description.value() == description) {
            open(window, {}, {});
            return window;
        }
        delete window;
    }
    return nullptr;
}

WarningMessController* GuiController::ShowMessage(const QString& caption, const QString& message,
                                                  Seconds showTime, Callback completeCallback) {
    return ShowMessage(MessageWindowPrefab, caption, message, showTime, std::move(completeCallback));
}

WarningMessController* GuiController::ShowMessage(const WindowTemplate& prefab, const QString& caption,
                                                  const QString& message, Seconds showTime,
                                                  Callback completeCallback) {
    // Filed under None, the callback runs when the box closes with its Answer at None, and no
    // button is shown for it.
    return CreateMessage(prefab, caption, message, {{None, completeCallback}}, showTime);
}

WarningMessController* GuiController::ShowMessageWithCloseButton(const QString& caption,
                                                                 const QString& message, Seconds showTime,
                                                                 Callback completeCallback) {
    // The same callback is filed twice so that it runs for either ending; only one entry is looked
    // up, so it runs once.
    return CreateMessage(MessageWindowPrefab, caption, message,
                         {{None, completeCallback}, {Cancel, completeCallback}}, showTime);
}

WarningMessController* GuiController::ShowMessageWithCloseButton(const QString& caption,
                                                                 const QString& message,
                                                                 Callback cancelCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message, {{Cancel, cancelCallBack}});
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(const QString& caption,
                                                                    const QString& message,
                                                                    Callback yesCallBack,
                                                                    Callback cancelCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message,
                         {{Yes, yesCallBack}, {Cancel, cancelCallBack}});
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(const QString& caption,
                                                                 const QString& message, Callback yesCallBack,
                                                                 Callback noCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message, {{Yes, yesCallBack}, {No, noCallBack}});
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(const QString& caption,
                                                                      const QString& message,
                                                                      Callback yesCallBack,
                                                                      Callback noCallBack,
                                                                      Callback cancelCallBack) {
    return CreateMessage(MessageWindowPrefab, caption, message,
                         {{Yes, yesCallBack}, {No, noCallBack}, {Cancel, cancelCallBack}});
}

void GuiController::SetControlActivity(bool active) {
    // Windows still opening are not in this list; they enable their controls themselves when their
    // opening ends.
    for (PopUpsController* window : PopupsList)
        window->SetControlActivity(active);
}

PopUpsController* GuiController::create(const WindowTemplate& prefab, QQuickItem* parent) {
    // Holds a component loaded from a URL until this function returns; a ready-made component is
    // used in place and not owned.
    std::optional<QQmlComponent> file;
    QQmlComponent* component =
        prefab.url.isEmpty() ? prefab.component.data() : &file.emplace(qmlEngine(this), prefab.url);
    if (!component)
        return nullptr;

    // A component declared inside a QML document needs the context it was created in, or its
    // bindings could not resolve names from there.
    QQmlContext* context = component->creationContext() ? component->creationContext() : qmlContext(this);
    std::unique_ptr<QObject> root(component->isReady() ? component->beginCreate(context) : nullptr);
    auto* window = qobject_cast<PopUpsController*>(root.get());
    // Creation is split in two so that the parent and the anchors are in place before the window's
    // completion handlers run.
    if (window) {
        window->setParent(parent);
        window->setParentItem(parent);
        QQmlProperty::write(window, "anchors.fill", QVariant::fromValue(parent));
    }
    // Whatever beginCreate() returned has to be completed, even a root of the wrong type that is
    // about to be destroyed.
    if (root)
        component->completeCreate();
    if (!window) {
        Log::error("Could not open the window " + component->url().toString() + " " +
                   component->errorString());
        return nullptr;
    }
    // From here the QObject parent set above owns the window.
    return static_cast<PopUpsController*>(root.release());
}

void GuiController::open(PopUpsController* window, Callback openCallBack, Callback closeCallBack) {
    // Registered before the opening animation, so that leaving the scene also finds a window that
    // is only half open.
    windows_ += window;
    connect(window, &PopUpsController::OpenEvent, this, [this, window, openCallBack] {
        PopupsList += window;
        if (openCallBack)
            openCallBack();
    });
    connect(window, &PopUpsController::CloseEvent, this, [this, window, closeCallBack] {
        // Discarding comes first, so the callback already sees the lists without this window. The
        // object itself is still alive then, because its deletion is deferred.
        discard(window);
        if (closeCallBack)
            closeCallBack();
    });
    // A window may also go down with the parent that it was given.
    connect(window, &QObject::destroyed, this, [this, window] {
        // The pointer is only compared here, never followed, since the window part of the object
        // is already gone.
        PopupsList.removeOne(window);
        windows_.removeOne(window);
    });
    window->ShowWindow();
}

WarningMessController* GuiController::CreateMessage(const WindowTemplate& prefab, const QString& caption,
                                                    const QString& message, Answers answers,
                                                    Seconds showTime) {
    PopUpsController* window = create(prefab, this);
    auto* box = qobject_cast<WarningMessController*>(window);
    // The template may hold a window that is not a message box; it is deleted unopened. Deleting
    // null is harmless.
    if (!box) {
        delete window;
        return nullptr;
    }
    box->caption = caption;
    box->message = message;
    box->yesButton = answers.contains(Yes);
    box->noButton = answers.contains(No);
    box->cancelButton = answers.contains(Cancel);
    // With Yes and Cancel listed, an Answer of Yes runs only the Yes callback, and one that is not
    // listed runs nothing. Reading the box is valid because discard() only schedules its deletion.
    open(box, {}, [box, answers = std::move(answers)] {
        if (const auto found = answers.find(box->Answer); found != answers.end() && found->second)
            found->second();
    });
    // The time starts counting together with the opening animation, not after it. Zero or less
    // leaves the box open until something else closes it.
    if (showTime > 0s)
        box->CloseWindow(showTime, {});
    return box;
}

void GuiController::discard(PopUpsController* window) {
    PopupsList.removeOne(window);
    windows_.removeOne(window);
    // The window lives on until the event loop deletes it, so a late OpenEvent could otherwise put
    // it back into PopupsList.
    window->disconnect(this);
    // Ends tweens bound to the window itself, such as a pending timed close, without running their
    // completion callbacks.
    SimpleTween::ForceCancel(window);
    window->setVisible(false);
    // Later, because one of its own signals may have led here.
    window->deleteLater();
}

void GuiController::discardSceneWindows() {
    // Iterates over a copy, because discard() removes entries from windows_.
    for (PopUpsController* window : QList(windows_)) {
        if (!window->persistent)
            discard(window);
    }
}
