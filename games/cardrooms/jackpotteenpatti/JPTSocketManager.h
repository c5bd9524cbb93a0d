#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/jackpotteenpatti/JackpotTeenPattiRecords.h"
#include "games/cardrooms/room/Banner.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/ChipRack.h"
#include "games/cardrooms/room/HistoryStrip.h"
#include "games/cardrooms/room/PlayerPlate.h"
#include "games/cardrooms/room/RoomConnection.h"
#include "games/cardrooms/room/TimerShare.h"

namespace JackpotTeenPattiConfig {
constexpr Address JackpotTeenPattiPutBet = Configuration::administration("/api/jackpot/place_bet");
constexpr Address JackpotTeenPattiResult = Configuration::administration("/api/jackpot/get_result");
} // namespace JackpotTeenPattiConfig

/// The Jackpot Teen Patti room: the server deals one three-card hand a round, and the player bets on its
/// type. It throws no coins and seats nobody; the crowd's totals grow with each snapshot.
class JPTSocketManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// The round's three cards, and whether they lie face up.
    SHOWN(QStringList, cardsSpriteList)
    SHOWN(bool, cardsUp, false)
    /// The invitation to bet pulses on the area last tapped, else -1.
    SHOWN(int, putbetanim, -1)
    PART(ChipRack, chips)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(BetAreas, areas, Configuration::getjptid,
         {{"1", "HIGH", "blue"},
          {"2", "PAIR", "green"},
          {"3", "COLOR", "red"},
          {"4", "SEQ", "blue"},
          {"5", "PURE SEQ", "green"},
          {"6", "SET", "red"}})
    PART(HistoryStrip, history)

public:
    static constexpr int cardPlaces = 3;

    ~JPTSocketManager() override;
    void Start() override;

    /// A hand's area runs both, as its bet code ("1" to "6").
    Q_INVOKABLE void placebetanim(int bet);
    Q_INVOKABLE void PlaceBet(int bet);
    Q_INVOKABLE void CALL_Leave_table();

    void On_jack_pot_timerResponse(const QString& seconds);
    void OnJackpot_TeenPatti_statusResponse(const QString& json);

    /// A hand's name by its code; nothing for a code outside 1 to 6.
    static std::optional<QString> ShowText(int value);

private:
    void Stopshowwait();
    Task<> postBet(int bet, int amount, QString roundId);
    Task<> gameover(jktGameData round, QList<jktGameCard> cards);
    Task<> highlightwin(int area);
    Task<> GetResult(QString roundId);
    void ShowLast10Win();

    RoomConnection connection_{"/jackpot", "jackpot", true};
    std::optional<jktRoot> game_data;
    bool gamestart = false, GameEnded = false, reconnected = false, invoke = true;
    TimerShare timerShare_;
    Routine ending_, result_;
};
