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
#include "games/wheelrooms/jhandimunda/JhandiMundaRecords.h"

/// The addresses of the Jhandi Munda room; the leading "/" gives the double slash that the server expects.
namespace JhandiMundaConfig {
constexpr Address JhundiMunda_Prediction_PutBet = Configuration::administration("/api/JhandiMunda/place_bet");
constexpr Address JhandimundaResult = Configuration::administration("/api/JhandiMunda/get_result");
} // namespace JhandiMundaConfig

/// One of the six dice: home in the tray, or resting on a place of its symbol's area.
struct DieRow {
    /// The symbol on top, 1 heart to 6 flag; 0 while it has not landed.
    int symbol = 0;
    /// The area it rests on, or -1 at home; and which of the area's places it takes.
    int area = -1;
    int place = 0;
    bool shown = true;
    RECORD(symbol, area, place, shown)
};

/// The Jhandi Munda room: six dice, each with the six symbols heart, spade, diamond, club, face and flag.
/// The dice tumble and land on the symbols that the server rolled; every symbol that came up wins.
class JhandiMundaManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// The dice tumble in their tray.
    SHOWN(bool, rolling, false)
    /// The round takes bets; the chips alone do not say so, since the wallet keeps them live.
    SHOWN(bool, betting, false)
    ROWS(DieRow, dice)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, Configuration::getjmid,
         {{"1", "Heart", "red"},
          {"2", "Spade", "blue"},
          {"3", "Diamond", "red"},
          {"4", "Club", "blue"},
          {"5", "Face", "green"},
          {"6", "Flag", "green"}})
    PART(HistoryStrip, history)

public:
    ~JhandiMundaManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedHeart() {
        if (JMData)
            Log::info("RES Check " + JMData->game_data.first().status);
        tapArea(0);
    }
    Q_INVOKABLE void ClickedSpade() { tapArea(1); }
    Q_INVOKABLE void ClickedDiamond() { tapArea(2); }
    Q_INVOKABLE void ClickedClub() { tapArea(3); }
    Q_INVOKABLE void ClickedFace() { tapArea(4); }
    Q_INVOKABLE void ClickedFlag() { tapArea(5); }
    Q_INVOKABLE void ClickedArea(int area);
    Q_INVOKABLE void Disconnect();

    void OnJhandi_Munda_timerResponse(const QString& seconds);
    void OnJhandi_Munda_statusResponse(const QString& json);
    void RequestGameStateUpdate();

private:
    void tapArea(int area);
    void FindLastInteractableButton();
    Task<> PlaceBet(int area, int amount, QString roundId);
    Task<> gameover(JMGameData round, QStringList cards);
    Task<> cardanim(QStringList cards);
    Task<> highlightwin(QList<int> winners);
    Task<> GetResult(QString roundId);
    void homeDice();
    void clearTable();
    void ShowLast10Win(const QList<JMLastWinning>& past);

    RoomConnection connection_{"/jhandi_munda", "jhandi_munda", true};
    std::optional<JMRootObject> JMData;
    bool online_ = false, gamestart_ = false, reconnected_ = false, invoke_ = true;
    TimerShare timerShare_;
    Routine ending_, result_, settling_;
};
