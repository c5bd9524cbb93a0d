#pragma once

#include "games/ludo/DashBoardManagerOffline.h"

/// The first-time tutorial of a mode: eight short steps on a scripted board, then the real match.
class FTUEManagerOffline : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene's manager holds the tutorial.")
    SHOWN(bool, shown)
    SHOWN(int, TutorialIndex)
    SHOWN(QString, mode)
    SHOWN(QString, TutorialTextMessage)
    SHOWN(QString, Score_Txt)
    SHOWN(QString, OpponentScore_Txt)
    /// The step waits for a tap on its token, or on its die.
    SHOWN(bool, tokenToTap)
    SHOWN(bool, dieToTap)
    SHOWN(bool, rolling)
    SHOWN(int, dieValue)
    /// The scripted tokens' cells on the guide's small track, and whether the opponent's still stands.
    SHOWN(int, ownCell)
    SHOWN(bool, opponentShown)
    SHOWN(bool, Plus56PointsMessage)
    SHOWN(bool, tieBreakerUI)
    SHOWN(bool, lastStep)

public:
    static constexpr int steps = 8;

    void begin(const DashBoardManagerOffline::Choice& match);
    Q_INVOKABLE void Next_FTUE();
    Q_INVOKABLE void tapToken();
    /// The tutorial's die rolls a three, the steps of the token that follows.
    Q_INVOKABLE void rollDie();
    Q_INVOKABLE void EndTutorial();
    void Set_TutorialMessage();

    std::function<void(const DashBoardManagerOffline::Choice&)> finished;
    /// The entry fee that opened the tutorial.
    int value = 0;
    bool isFromPassNPlay = false;

signals:
    void played(const QString& effect);

private:
    void Step2TokenClick();
    void Step5TokenClick();
    void Step6TokenClick();
    QStringList messages() const;

    DashBoardManagerOffline::Choice match_;
};
