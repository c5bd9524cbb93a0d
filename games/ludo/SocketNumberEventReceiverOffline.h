#pragma once

#include "engine/Behaviour.h"
#include "games/ludo/LudoMode.h"
#include "games/ludo/LudoTableRecords.h"

class GameManagerOffline;
class LudoNumberGsNewOffline;

/// The local table: it seats the player and the bots, keeps the records that a table server would send,
/// draws the dice and starts each turn.
class SocketNumberEventReceiverOffline : public Behaviour {
    Q_OBJECT

public:
    struct Match {
        LudoMode mode = LudoMode::Classic;
        int players = 2;
        bool passAndPlay = false;
        QString playerName = "Player";
        int entryFee = 0;
    };

    explicit SocketNumberEventReceiverOffline(LudoNumberGsNewOffline& engine) : engine_(engine) {}

    /// Opens a local match: the mode's set-up, the seats, then the start countdown.
    void PlayerJoinData(const Match& match);
    /// Starts the turn of `userTurnStart.data.startTurnSeatIndex`.
    void StartUserTurn();
    /// Fills `userTurnStart.data.diceValue` for the seat to play.
    void DiceValueGenerate();
    /// The seat to play rolls: the six chain, then the roll's presentation.
    void DiceAnimationStart();
    /// One die value, 1 to 6.
    int GenerateList();
    QString GetRandomName(const QStringList& names);
    /// Dispatches one table event by its "en" member.
    void ReciveData(const QString& envelope);
    /// Clears the match state for a new scene.
    void ResetGame();

    /// The scene that table events reach; none for a match without a screen.
    GameManagerOffline* root = nullptr;
    GameTimeStartData gameTimeStartData;
    EmojiResponse emojiResponse;

    static const QStringList player1Names, player2Names, player3Names, player4Names;

    LudoMode mode = LudoMode::Classic;
    UserTimeStart userTurnStart;
    TokenMove moveToken;
    TieBreakerModel tieBreaker;
    BattleFinish battleFinish;
    JoinTableResponse joinTableResponse;

    int diceValue = 0;
    bool isSix = false;
    /// Sixes in a row within the current seat's chain of turns.
    int sixCount = 0;
    /// Sixes drawn since the turn last passed.
    int sixValueCount = 0;
    /// The latest values drawn, at most ten.
    QList<int> diceNumber;
    int userStartIndex = 0;
    bool isExtraTurn = false;
    int moveNumberAlltime = 0;

    QList<int> selfPlayerMovesList, botMovesList, botMovesList1, botMovesList2;
    int userTurnCount = 0;
    bool isMovesOver = false;

    int entryFee = 0;
    int winAmt = 0;
    int maxPlayer = 2;
    bool passAndPlay = false;
    QString playerName;

private:
    void generateNumberValue();
    QList<int> shuffled(QList<int> values);

    LudoNumberGsNewOffline& engine_;
};
