#pragma once

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "games/cardrooms/dragontiger/DragonTigerRecords.h"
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

namespace DragonTigerConfig {
constexpr Address DragonTigerPutBet = Configuration::api("DragonTiger/place_bet");
constexpr Address DragonTigerResult = Configuration::api("DragonTiger/get_result");
constexpr StoredText GetDragonTigerId{"dntid"};
} // namespace DragonTigerConfig

/// The Dragon Tiger room: one card each to Dragon and Tiger, and the higher wins, or they tie. Its round
/// ends at the first closed snapshot, and it asks for its events again once the end has played.
class DragonTigerManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// This round's two cards, Dragon's first, and whether they lie face up.
    SHOWN(QStringList, finalCards)
    SHOWN(bool, cardsUp, false)
    /// The winning area while its banner shows, else -1.
    SHOWN(int, winner, -1)
    SHOWN(bool, statsShown, false)
    SHOWN(double, dragonShare, 0)
    SHOWN(double, tieShare, 0)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, DragonTigerConfig::GetDragonTigerId,
         {{"0", "Dragon", "blue"}, {"2", "Tie", "green"}, {"1", "Tiger", "red"}})
    PART(HistoryStrip, history)

public:
    ~DragonTigerManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedDragon() { tapArea("0"); }
    Q_INVOKABLE void ClickedTiger() { tapArea("1"); }
    Q_INVOKABLE void ClickedTie() {
        Log::info("Clicked Tie");
        tapArea("2");
    }
    Q_INVOKABLE void Disconnect();
    Q_INVOKABLE void ShowHistoryPrediction();
    Q_INVOKABLE void hideStats() { statsShown = false; }

    void OnTimerResponse(const QString& seconds);
    void OnStatusResponse(const QString& json);
    void RequestGameStateUpdate();

private:
    void tapArea(const QString& code);
    Task<> PlaceBet(QString code, int amount, QString roundId);
    Task<> EndGame(DTGameData round, QList<DTGameCard> cards, QList<DTLastWinning> past);
    Task<> blink(int area);
    Task<> GetResult(QString roundId, int winningArea, bool staked);
    void clearTable();
    void ShowLast10Win(const QList<DTLastWinning>& past);

    RoomConnection connection_{"/dragon_tiger", "dragon_tiger", true};
    std::optional<DTSocketResponse> DragonTigerData;
    bool online_ = false, gamestart_ = false, reconnected_ = false, firstHistory_ = false;
    bool GameEnded = false, IsImWinOrNOt = false;
    TimerShare timerShare_;
    Routine ending_, blinking_, result_, settling_;
};
