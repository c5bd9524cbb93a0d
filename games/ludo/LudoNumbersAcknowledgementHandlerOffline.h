#pragma once

#include "engine/Behaviour.h"
#include "games/ludo/LudoTableRecords.h"

class GameManagerOffline;

/// Seats the players of a table and answers the acknowledgements of sign-up, rejoin and leaving.
class LudoNumbersAcknowledgementHandlerOffline : public Behaviour {
    Q_OBJECT

public:
    explicit LudoNumbersAcknowledgementHandlerOffline(GameManagerOffline& root) : root_(root) {}

    /// Seats the players of the join record; a record with impossible seats is skipped.
    bool JoinTableAcknowledged();
    void SignUpAcknowledged(const QString& text);
    void ReconnectAcknowledgement(const QString& text) { ReconntionData(text); }
    void ReconntionData(const QString& text);
    void LevaeTable(const QString& text);
    void LeaveTable(const LeaveTableE& leave);
    void ScoreViewAcknowledgement(const QString& text);
    void ResetGame();

    SignUpResponce signUpResponce;

private:
    bool RejoinArrangePlayer(const SignUpData& data);
    void CountDownStartReJoin(int seconds);

    GameManagerOffline& root_;
};
