#pragma once

#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/platform/Device.h"
#include "uikit/windows/GuiController.h"

#include <QQmlListProperty>

// The small behaviours that need a service; those that need none are QML files in this folder.

/// Opens its window through the `GuiController`.
class ShowGuiPopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QQmlComponent*, popUp, nullptr)

    Q_INVOKABLE void show() { GuiController::Instance->ShowPopUp(popUp.value()); }
};

/// Opens one of its windows, picked by chance.
class ShowRandomGuiPopUp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> popUps READ popUps CONSTANT)

public:
    Q_INVOKABLE void show() {
        if (!popUps_.isEmpty())
            GuiController::Instance->ShowPopUp(Random::Instance->pick(popUps_));
    }

private:
    QQmlListProperty<QQmlComponent> popUps() { return {this, &popUps_}; }

    QList<QQmlComponent*> popUps_;
};

/// Opens a page in the browser, unless its address is empty.
class WebLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QString, address)

    Q_INVOKABLE void open() {
        if (!address.value().isEmpty())
            Device::Instance->openUrl(address);
    }
};

/// Calls a QML function after some seconds of the game clock, unless this object dies first.
class DelayedAction : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void run(double seconds, const QJSValue& action) {
        after(Seconds(seconds), [action] { action.call(); });
    }
};
