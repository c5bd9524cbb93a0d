#pragma once

#include "engine/Service.h"
#include "engine/Shown.h"

#include <QObject>

/// Claims the back key for a pop-up or a screen while it is enabled. The one enabled last gets the key.
class BackKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    EDITED(bool, enabled, true)

    explicit BackKey(QObject* parent = nullptr);
    ~BackKey() override;

signals:
    void pressed();

private:
    void follow();

    QPropertyNotifier following_ = enabled.addNotifier([this] { follow(); });
};

/// What the back key does when nothing claims it: the start-up scene quits, and any other goes back to it.
class BackButton : public QObject, public Service<BackButton> {
public:
    BackButton();

    /// Leaves the app from any scene instead.
    bool defaultBehavior = false;

private:
    friend BackKey;
    void press();

    QList<BackKey*> claims_;
};
