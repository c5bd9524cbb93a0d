#pragma once

#include "engine/Behaviour.h"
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
#include "games/wheelrooms/headtail/HeadTailRecords.h"

/// The addresses of the Head & Tail room; the leading "/" gives the double slash that the server expects.
namespace HeadTailConfig {
constexpr Address HeadTailPutBet = Configuration::administration("/api/HeadTail/place_bet");
constexpr Address HeadTailResult = Configuration::administration("/api/HeadTail/get_result");
} // namespace HeadTailConfig

/// The Head & Tail room: a coin is tossed and lands on the side that the server chose. A tap counts on
/// the table at once, and is taken back when the server does not take the bet.
class HTManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// 0 the coin rests, 1 it is in the air, 2 it has landed.
    SHOWN(int, toss, 0)
    /// The side that the coin shows once it lands.
    SHOWN(bool, headUp, true)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, std::nullopt, {{"0", "Head", "blue"}, {"1", "Tail", "red"}})
    PART(HistoryStrip, history)

public:
    ~HTManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedHead() { tapArea("0"); }
    Q_INVOKABLE void ClickedTail() { tapArea("1"); }
    Q_INVOKABLE void Disconnect();

    void OnHeadTail_TimerResponse(const QString& seconds);
    void OnHeadTail_statusResponse(const QString& json);
    void RequestGameStateUpdate();

private:
    void tapArea(const QString& code);
    void Stopshowwait();
    Task<> PlaceBet(QString code, int amount, QString roundId, int coin);
    Task<> stopdHT(HTGameData round);
    Task<> Diplaywinanim(HTGameData round);
    Task<> HighlightWinner(int area, QString roundId);
    Task<> GetResultBeforeCoindMove(QString roundId);
    Task<> win(HTGameData round);
    Task<> GetResult(QString roundId);
    void displaylastwin(const QList<HTLastWinning>& past);

    RoomConnection connection_{"/head_tail", "head_tail", true};
    std::optional<HTRootObject> HTData;
    bool gamestart_ = false, online_ = false, showlastdata_ = false, reconnected_ = false;
    bool putbetbool = false, IsImWinOrNOt = false;
    /// The round that the table shows, so that a new one clears what the last one left.
    QString tableRound_;
    TimerShare timerShare_;
    Routine ending_, toss_, blinking_, early_, result_, settling_;
};
