#pragma once

#include "engine/Behaviour.h"

#include <QVariantList>

/// What the board shows around the match: a table server's toasts and pop-ups, the alert, the waiting and
/// reconnection notices and the tooltip of a token's score, and the info panel of each colour.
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
    /// The colour whose info panel shows, in the board's order (0 green, 1 blue, 2 yellow, 3 red), or -1.
    SHOWN(int, infoColour, -1)
    /// Its heading and lines.
    SHOWN(QString, infoTitle)
    SHOWN(QStringList, infoLines)
    /// The places' info buttons show at each turn start and shrink away a while later.
    SHOWN(bool, infoButtonsShown, true)

public:
    void showTopToast(const QString& message);
    void showCentreToast(const QString& message);
    void showScoreTip(const QString& score);
    void ReconntionAnimation() {
        connectingText = "Connecting";
        reconnectionShown = true;
    }
    void StopReconntionAnimation() { reconnectionShown = false; }
    /// How long after a turn start the info buttons stay.
    static constexpr Seconds infoButtonTime = 2s;
    /// Who plays a colour in this match, "" when no one does.
    std::function<QString(int colour)> holderOf;

    /// A turn has started: the info buttons come back, and go again after `infoButtonTime`.
    void turnStarted();

    Q_INVOKABLE void GreenInfoBtn() { openInfo(0); }
    Q_INVOKABLE void BlueInfoBtn() { openInfo(1); }
    Q_INVOKABLE void YellowInfoBtn() { openInfo(2); }
    Q_INVOKABLE void RedInfoBtn() { openInfo(3); }
    Q_INVOKABLE void GreenCloseBtn() { closeInfo(0); }
    Q_INVOKABLE void BlueCloseBtn() { closeInfo(1); }
    Q_INVOKABLE void YellowCloseBtn() { closeInfo(2); }
    Q_INVOKABLE void RedCloseBtn() { closeInfo(3); }
    Q_INVOKABLE void closePopUp() { popUpShown = false; }
    Q_INVOKABLE void closeAlert() { alertText = QString(); }

private:
    void openInfo(int colour);
    void closeInfo(int colour);

    Subscription infoButtonTimer_;
};
