#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/baccarat/BaccaratRecords.h"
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

namespace BacarratConfig {
constexpr Address BaccaratPutBet = Configuration::administration("/api/Baccarat/place_bet");
constexpr Address BaccaratResult = Configuration::administration("/api/baccarat/get_result");
} // namespace BacarratConfig

/// The Baccarat room: bets on Player, Banker, Tie and the two pairs. The cards lie face down on the
/// table's places and turn over once betting closes; a coin is thrown only when the server has taken the
/// bet.
class BaccaratManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// The cards on each hand's three places, and whether they lie face up.
    SHOWN(QStringList, playerCards)
    SHOWN(QStringList, bankerCards)
    SHOWN(bool, cardsUp, false)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, Configuration::getbacid,
         {{"3", "P Pair", "blue"},
          {"0", "Player", "blue"},
          {"2", "Tie", "green"},
          {"1", "Banker", "red"},
          {"4", "B Pair", "red"}})
    PART(HistoryStrip, history)

public:
    static constexpr int placesPerHand = 3;

    ~BaccaratManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedPlayer() { tapArea("0"); }
    Q_INVOKABLE void ClickedBanker() { tapArea("1"); }
    Q_INVOKABLE void ClickedTie() { tapArea("2"); }
    Q_INVOKABLE void ClickedPPair() { tapArea("3"); }
    Q_INVOKABLE void ClickedBPair() { tapArea("4"); }
    Q_INVOKABLE void Disconnect();

    void OnTimerResponse(const QString& seconds);
    void OnStatusResponse(const QString& json);
    void RequestGameStateUpdate();

private:
    void tapArea(const QString& code);
    Task<> PlaceBet(QString code, int amount, QString roundId);
    Task<> stopSequence(BacGameData round, QStringList cards, QList<BacLastWinning> past);
    Task<> HighlightWinning(QSet<int> areas);
    Task<> GetResult(QString roundId, int winningArea, bool staked);
    void CoinAnim(int winningArea, bool staked, bool won);
    void ShowLast10Win(const QList<BacLastWinning>& past);

    RoomConnection connection_{"/baccarat", "baccarat", true};
    std::optional<BacRoot> baccarat_data;
    bool online_ = false, gamestart_ = false, invoke_ = true, show_history_ = false, reconnected_ = false;
    TimerShare timerShare_;
    Routine ending_, blinking_, result_, settling_;
};
