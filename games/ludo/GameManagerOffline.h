#pragma once

#include "games/ludo/BoardRotateManagerOffline.h"
#include "games/ludo/DashBoardManagerOffline.h"
#include "games/ludo/FTUEManagerOffline.h"
#include "games/ludo/LudoNumberEventManagerOffline.h"
#include "games/ludo/LudoNumberGsNewOffline.h"
#include "games/ludo/LudoNumberUiManagerOffline.h"
#include "games/ludo/LudoNumbersAcknowledgementHandlerOffline.h"
#include "games/ludo/SocketConnectionOffline.h"
#include "uikit/sound/SoundMaster.h"

/// The root of the Ludo scene: it ties the dashboard, the match and the tutorial together, plays the
/// match's sounds and handles leaving the table.
class GameManagerOffline : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    PART(LudoNumberGsNewOffline, engine)
    PART(DashBoardManagerOffline, dashBoardManager)
    PART(FTUEManagerOffline, tutorial)
    PART(LudoNumberUiManagerOffline, LudoNumberUiManager)
    PART(BoardRotateManagerOffline, boardRotate)
    /// The board shows, with a match on it.
    SHOWN(bool, boardShown)
    /// How many colours place 0 has moved on from green; the board turns with it.
    SHOWN(int, colourShift)
    SHOWN(bool, leaveShown)
    /// The emoji panel, and the emoji on show (1 to 6, 0 for none) with the place where it shows.
    SHOWN(bool, emojiPanelShown)
    SHOWN(int, emojiShown)
    SHOWN(int, emojiPlace)
    /// Goes up by one each time a token reaches home, for the board's sparks.
    SHOWN(int, homeBursts)
    /// The scene runs under the launcher configuration, with no table server.
    EDITED(bool, gameRunOnSdk, true)

public:
    enum class GameState { idel, run, playing };

    GameManagerOffline();
    ~GameManagerOffline() override;

    void Start() override;

    /// The player taps a token: a move, or at a table server a question for its score.
    Q_INVOKABLE void tapToken(CoockieMovementOffline* token);
    /// The player taps the die of a place.
    Q_INVOKABLE void DiceAnimation(int place) { engine.rollTapped(place); }
    /// From the result panel: back to a fresh dashboard.
    Q_INVOKABLE void OnClickExit();
    /// Gives up the match, which counts as a loss.
    Q_INVOKABLE void LeaveTable();
    Q_INVOKABLE void CheckColor(const QString& colour);
    Q_INVOKABLE void showLeave(bool shown) { leaveShown = shown; }
    Q_INVOKABLE void EmojiOpen() { emojiPanelShown = true; }
    Q_INVOKABLE void EmojiClose() { emojiPanelShown = false; }
    /// The player sends emoji n from the panel.
    Q_INVOKABLE void InsidePopUpEmojiClick(int n);
    /// Ludo's track, while the dashboard's music switch is on; the app's "music" switch also governs it.
    void MusicPlay();
    /// Shows emoji n for 2.2 s beside the seat that sent it.
    void EmojiAnimation(int number, int seatIndex);

    /// Sends "SIGNUP" or "RECONNECTION" to the table server.
    void Signup();
    void Reconnect();
    /// Asks the table server for the score of one of the own tokens.
    Q_INVOKABLE void checkScore(int tokenIndex);
    Q_INVOKABLE void retryConnection() { socketConnection.SocketConnectionStart(); }

    static inline GameManagerOffline* instace = nullptr;

    GameState gameState = GameState::idel;
    /// The user id sent at sign-up.
    QString selfUserID;
    SocketConnectionOffline socketConnection{*this};
    LudoNumberEventManagerOffline ludoNumberEventManager{*this};
    LudoNumbersAcknowledgementHandlerOffline ludoNumbersAcknowledgementHandler{*this};

private:
    void open(const DashBoardManagerOffline::Choice& match);
    void play(const QString& effect);
    void reload();

    SoundMaster sound_;
    Subscription emojiTimer_;
};
