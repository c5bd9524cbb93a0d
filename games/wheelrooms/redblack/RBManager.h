#pragma once

#include "engine/Behaviour.h"
#include "engine/Log.h"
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
#include "games/wheelrooms/redblack/RedBlackRecords.h"

/// The addresses of the Red & Black room; the leading "/" gives the double slash that the server expects.
namespace RBConfig {
constexpr Address RedAndBlackPutBet = Configuration::administration("/api/RedBlack/place_bet");
constexpr Address RedAndBlackResult = Configuration::administration("/api/RedBlack/get_result");
} // namespace RBConfig

/// The Red & Black room: a hand of three cards for Red and one for Black. The better hand's colour wins,
/// and its kind wins the bonus area of that name; the coins gather there and go to the winners.
class RBManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// The six cards, Red's three and then Black's, "" for one that the server did not send; and whether
    /// they lie face up.
    SHOWN(QStringList, faces)
    SHOWN(bool, cardsUp, false)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, Configuration::getrbid,
         {{"1", "Red", "red"},
          {"2", "Black", "black"},
          {"3", "Pair", "green"},
          {"4", "Colour", "green"},
          {"5", "Sequence", "green"},
          {"6", "Pure Seq", "green"},
          {"7", "Set", "green"}})
    PART(HistoryStrip, history)

public:
    static constexpr int cardsOnTable = 6;

    ~RBManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedRed() {
        if (RBdata)
            Log::info("RES Check " + RBdata->game_data.first().status);
        tapArea(0);
    }
    Q_INVOKABLE void ClickedBlack() { tapArea(1); }
    Q_INVOKABLE void ClickedPair() { tapArea(2); }
    Q_INVOKABLE void Clickedcolor() { tapArea(3); }
    Q_INVOKABLE void ClickedSeq() { tapArea(4); }
    Q_INVOKABLE void ClickedPureSeq() { tapArea(5); }
    Q_INVOKABLE void ClickedSet() { tapArea(6); }
    Q_INVOKABLE void ClickedArea(int area);
    Q_INVOKABLE void Disconnect();

    void OnRed_Black_timerResponse(const QString& seconds);
    void OnRed_Black_statusResponse(const QString& json);
    void RequestGameStateUpdate();

    /// The area that a round's colour lights, and the bonus area of its hand's kind; -1 for none.
    static int colourArea(const QString& winning);
    static int bonusArea(const QString& winningRule);

private:
    void tapArea(int area);
    Task<> PlaceBet(int area, int amount, QString roundId);
    Task<> gameover(RBGameData round, QStringList cards);
    Task<> highlightwin(RBGameData round);
    Task<> GetResult(QString roundId, int bonus);
    void clearTable();
    void ShowLast10Win(const QList<RBLastWinning>& past);

    RoomConnection connection_{"/red_black", "red_black", true};
    std::optional<RBRootObject> RBdata;
    bool online_ = false, gamestart_ = false, reconnected_ = false, invoke_ = true;
    TimerShare timerShare_;
    Routine ending_, result_, settling_;
    Subscription startDestroy_;
};
