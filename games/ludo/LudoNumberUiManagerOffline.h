#pragma once

#include "engine/Behaviour.h"

#include <QVariantList>

/// What the board shows around a table server's match: its toasts and pop-ups, the alert, the waiting and
/// reconnection notices and the tooltip of a token's score.
class LudoNumberUiManagerOffline : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene's manager holds its notices.")
    SHOWN(QString, topToast)
    SHOWN(QString, centreToast)
    SHOWN(bool, popUpShown)
    SHOWN(QString, popUpTitle)
    SHOWN(QString, popUpMessage)
    /// One entry per button: its text and "green" or "red".
    SHOWN(QVariantList, popUpButtons)
    SHOWN(QString, alertText)
    SHOWN(bool, waitingShown)
    SHOWN(bool, reconnectionShown)
    SHOWN(QString, connectingText)
    SHOWN(bool, noInternetShown)
    SHOWN(QString, scoreTip)

public:
    void showTopToast(const QString& message);
    void showCentreToast(const QString& message);
    void showScoreTip(const QString& score);
    void ReconntionAnimation() {
        connectingText = "Connecting";
        reconnectionShown = true;
    }
    void StopReconntionAnimation() { reconnectionShown = false; }
    Q_INVOKABLE void closePopUp() { popUpShown = false; }
    Q_INVOKABLE void closeAlert() { alertText = QString(); }
};
