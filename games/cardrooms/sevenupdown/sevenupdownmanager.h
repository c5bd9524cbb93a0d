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
#include "games/cardrooms/sevenupdown/SevenUpDownRecords.h"

namespace SevenupdownConfig {
constexpr Address SevenupDownPlacebet = Configuration::api("SevenUp/place_bet");
constexpr Address SevenupDownResult = Configuration::administration("/api/SevenUp/get_result");
} // namespace SevenupdownConfig

/// The Seven Up Down room: the server rolls two dice, and the player bets on a total below seven, above
/// it, or exactly seven. It sends nothing to open: the server pushes its events to every client.
/// QML type names begin with a capital, so QML knows it as `SevenUpDownManager`.
class sevenupdownmanager : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SevenUpDownManager)
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// 0 the jar rests, 1 it has come over the plate, 2 it shakes, 3 it has lifted off the dice.
    SHOWN(int, jar, 0)
    /// The two dice of the total, and the total; 0 before a roll.
    SHOWN(int, die1, 0)
    SHOWN(int, die2, 0)
    SHOWN(int, winner, 0)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, Configuration::getsevenupdownid,
         {{"0", "Down", "blue"}, {"2", "Seven", "green"}, {"1", "Up", "red"}})
    PART(HistoryStrip, history)

public:
    ~sevenupdownmanager() override;
    void Start() override;

    Q_INVOKABLE void ClickedSeveDown() { HandleBetClick("0"); }
    Q_INVOKABLE void ClickedSevenUp() { HandleBetClick("1"); }
    Q_INVOKABLE void ClickedTie() { HandleBetClick("2"); }
    Q_INVOKABLE void Disconnect();

    void OnTimerResponse(const QString& seconds);
    void OnStatusResponse(const QString& json);
    void OnResume();

    /// The band that a total wins: "0" for 2 to 6, "2" for 7 and "1" for 8 to 12.
    static QString bandOf(int total);
    /// Two faces that make the total.
    static std::pair<int, int> facesOf(int total);

private:
    void HandleBetClick(const QString& code);
    Task<> PlaceBet(QString code, int amount, QString roundId);
    void HandleBetPlacement(const QString& code, int amount, const QString& roundId);
    Task<> endgame(sevenupdownGameData round, QList<sevenupdownGameCard> cards);
    Task<> animatedice(QString roundId, int total);
    Task<> win(QString roundId, QString winning, int total);
    Task<> GetearlierResult(QString roundId);
    Task<> GetResult(QString roundId);
    void ShowLast10Win(const QList<sevenupdownLastWinning>& past);

    RoomConnection connection_{"/seven_up_down", "seven_up_down", false};
    std::optional<sevenupdownRootObject> SevenUDData;
    bool online_ = false, gamestart_ = false, reconnected_ = false, GameEnded = false, CoinMoveToUser = false;
    TimerShare timerShare_;
    int stakes_ = 0;
    Routine ending_, earlier_, result_, settling_;
};
