#pragma once

#include "engine/Behaviour.h"
#include "games/roulette/RouletteRecords.h"

/// What the 3D table shows of a round's outcome: the pocket where the ball rests, the last winning numbers,
/// the blinking box of the winning number, and the win that the server paid.
class WinSequence : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The roulette table makes its own")

    /// The last winning numbers, newest first: maps of "text" and "colour" ("red", "black", "green").
    SHOWN(QVariantList, historyRows)
    SHOWN(bool, historyShown)
    /// The pocket where the ball came to rest, and its colour ("red", "white" or "green").
    SHOWN(QString, resultText)
    SHOWN(QString, resultColour)
    /// The winning pocket's box blinks; -2 when none.
    SHOWN(int, blinking, -2)
    SHOWN(bool, blinkOn)
    /// The win pop-up with the server's amount.
    SHOWN(bool, winShown)
    SHOWN(QString, winAmount)
    /// The round's outcome under the balance: the win, or "-" and the stakes lost.
    SHOWN(QString, winText)
    /// Counts the wallet's refreshes after a win, which make it bounce.
    SHOWN(int, walletPulses)

public:
    /// "red", "black" or "green" for a pocket's text; "" for anything else.
    static QString colourOf(const QString& pocket);

    Q_INVOKABLE void showhistory();
    Q_INVOKABLE void hidehistory() { historyShown = false; }

    /// The server's list of past rounds, newest first.
    void ShowHistoryPrediction(const QList<RouletteLastWinning>& past);
    /// The ball rests in the pocket (37 for 00).
    void ShowResult(int pocket);
    void showWin(float amount);
    void showLoss(int staked);
    void hideWin() { winShown = false; }
    /// A new round: the last one's result goes.
    void clear();
    void stopHighlight();

private:
    Task<> blink(int pocket);
    Task<> hideWinLater();

    Routine blinking_, winHides_;
};
