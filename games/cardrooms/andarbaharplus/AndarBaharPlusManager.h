#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/andarbahar/AndarBaharConfig.h"
#include "games/cardrooms/andarbaharplus/AndarBaharPlusRecords.h"
#include "games/cardrooms/andarbaharplus/TimerFillController.h"
#include "games/cardrooms/room/Banner.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/ChipRack.h"
#include "games/cardrooms/room/CoinLayer.h"
#include "games/cardrooms/room/HistoryStrip.h"
#include "games/cardrooms/room/PlayerPlate.h"
#include "games/cardrooms/room/RoomConnection.h"

/// The Andar Bahar Plus room: Andar Bahar with side bets on the winning card's rank, colour, suit and
/// rank group. Its main card spins in a reel, every winning area blinks at once, and it seats no
/// simulated players.
class AndarBaharPlusManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timer_text)
    SHOWN(QString, UserWinAmount, "0.00")
    SHOWN(QString, maincard)
    /// The reel of the main card turns.
    SHOWN(bool, spinning, false)
    /// The last two dealt cards, on the Andar and the Bahar strip.
    SHOWN(QString, andarCard)
    SHOWN(QString, baharCard)
    SHOWN(bool, dealing, false)
    SHOWN(bool, showwaitanim, false)
    /// The round is open: chips and areas answer taps.
    SHOWN(bool, StartGame, false)
    PART(TimerFillController, timerFillController)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(BetAreas, areas, std::nullopt, areaRows())
    PART(HistoryStrip, history)

public:
    ~AndarBaharPlusManager() override;
    void Start() override;

    /// An area by its name, as in the table of `GetCardValue`.
    Q_INVOKABLE void OnBetButtonClick(const QString& name);
    Q_INVOKABLE void OnCoinSelected(int index);
    Q_INVOKABLE void Disconnect();

    void Onandar_bahar_plus_timerResponse(const QString& seconds);
    void Onander_bahar_plus_statusResponse(const QString& json);

    static QList<AreaRow> areaRows();

private:
    void Stopshowwait();
    Task<> AnimateCards(QList<ABPGameCard> cards);
    Task<> ShowCardWinner(GameData round, QList<ABPGameCard> cards);
    Task<> PlaceBet(QString code, int amount, QString roundId);
    Task<> GetResult(QString roundId);
    void ShowLast10Win(const QList<ABPLastWinning>& past);

    RoomConnection connection_{"/ander_bahar_plus", "ander_bahar_plus", true};
    std::optional<Root> abp;
    bool middle_card_animate = false;
    /// The round whose end plays, so that a second finished snapshot does not play it again.
    QString ended_;
    Routine dealing_, winner_, result_;
};
