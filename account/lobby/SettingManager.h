#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The settings pop-up: the sound and music switches and the legal pages.
class SettingManager : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Stores "on" under a switch that was never set, and plays the music if it is on.
    void wake();

    Q_INVOKABLE static void PrivacyButton();
    Q_INVOKABLE static void TurmsConditionButton();
};
