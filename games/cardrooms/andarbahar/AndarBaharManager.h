#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/andarbahar/AndarBaharRecords.h"
#include "games/cardrooms/room/Banner.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/ChipRack.h"
#include "games/cardrooms/room/CoinLayer.h"
#include "games/cardrooms/room/Crowd.h"
#include "games/cardrooms/room/HistoryStrip.h"
#include "games/cardrooms/room/PlayerPlate.h"
#include "games/cardrooms/room/RoomConnection.h"
#include "games/cardrooms/room/Seats.h"
#include "games/cardrooms/room/TimerShare.h"

struct DealtCard {
    QString code;
    /// 0 Andar, 1 Bahar.
    int side = 0;
    RECORD(code, side)
};

/// The Andar Bahar room. The server shows a main card and deals to Andar and Bahar in turn until a card
/// of its rank comes; the room draws that, takes the player's bets while the round is open, and shows
/// the result and the wallet that the servers report.
class AndarBaharManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    /// How much of the round is left, from 0 to 1.
    SHOWN(double, timerShare, 0)
    SHOWN(QString, maincard)
    SHOWN(bool, maincardFaceUp, false)
    /// The winning area while it blinks, else -1.
    SHOWN(int, blinking, -1)
    ROWS(DealtCard, dealt)
    SHOWN(bool, statsShown, false)
    SHOWN(int, andarint, 0)
    SHOWN(int, baharint, 0)
    /// Andar's share of the recent rounds, in percent.
    SHOWN(double, andarShare, 0)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, Configuration::getabid, {{"0", "Andar", "blue"}, {"1", "Bahar", "red"}})
    PART(HistoryStrip, history)

public:
    /// The longest deal: 48 cards miss the main card's rank before one of the other three must come.
    static constexpr int longestDeal = 49;

    ~AndarBaharManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedAndar() { tapArea(0); }
    Q_INVOKABLE void ClickedBahar() { tapArea(1); }
    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void ShowHistoryPrediction();
    Q_INVOKABLE void hideStats() { statsShown = false; }

    /// The room's own handling of the two events, for tests that feed it.
    void Onander_bahar_timerResponse(const QString& seconds);
    void Onander_bahar_statusResponse(const QString& json);
    /// As when the app comes back from the background.
    void RequestGameStateUpdate();

private:
    void tapArea(int area);
    Task<> PlaceBet(int area, int amount, QString roundId);
    Task<> finishRound(ABGameData round, QStringList cards, QList<LastWinning> past);
    Task<> MoveAllCards(QStringList cards);
    Task<> blink(int area);
    Task<> GetearlierResult(QString roundId);
    Task<> GetResult(QString roundId);
    void clearCards();
    void clearTable();
    void ShowLast10Win(const QList<LastWinning>& past);

    RoomConnection connection_{"/ander_bahar", "ander_bahar", true};
    std::optional<RootObject> ABdata;
    bool start_ = false, online_ = false, gamestart_ = false, invoke_ = true, reconnected_ = false;
    bool showresult_ = false, CoinMoveToUser = false;
    TimerShare timerShare_;
    Routine finishing_, blinking_, settling_, earlier_, result_;
};
