#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/ChipRack.h"
#include "games/cardrooms/room/CoinLayer.h"
#include "games/cardrooms/room/Crowd.h"
#include "games/cardrooms/room/HistoryStrip.h"
#include "games/cardrooms/room/PlayerPlate.h"
#include "games/cardrooms/room/RoomConnection.h"
#include "games/cardrooms/room/Seats.h"
#include "games/cardrooms/room/TimerShare.h"
#include "games/wheelrooms/carroulette/CarRouletteRecords.h"

/// The addresses and round key of the Car Roulette room.
namespace CarRoulleteConfig {
constexpr Address PlaceBet = Configuration::api("CarRoulette/place_bet");
constexpr Address CarRouletteResult = Configuration::api("CarRoulette/get_result");
constexpr StoredText getCarRouletteid{"CarRouletteid"};
} // namespace CarRoulleteConfig

/// The Car Roulette room: eight makes of car take bets round a track with a ring of lights. At the close a
/// car drives three laps and stops at the winning make in its fourth, while the light runs three laps to
/// the server's stop; the coins gather at the winning make's emblem and go to the winners.
class CarRouletteManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    SHOWN(bool, timerShown, true)
    /// The ring light that is lit, counted from 0, or -1.
    SHOWN(int, currentIndex, -1)
    /// The car: whether it shows, the make whose emblem it stops at (counted from 0), and a count that
    /// rises with every race.
    SHOWN(bool, carShown, false)
    SHOWN(int, stopCar, 0)
    SHOWN(int, races, 0)
    /// The green light of an opening round and the red one of a closing round.
    SHOWN(bool, PlacebetAni, false)
    SHOWN(bool, stopbetAni, false)
    /// The make whose emblem the coins gather at, or -1.
    SHOWN(int, collectAt, -1)
    Q_PROPERTY(int ringLights READ ringLights CONSTANT)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, CarRoulleteConfig::getCarRouletteid,
         {{"1", "Polaris", "red"},
          {"2", "Bison", "blue"},
          {"3", "Comet", "green"},
          {"4", "Blaze", "red"},
          {"5", "Hawk", "blue"},
          {"6", "Griffin", "green"},
          {"7", "Volt", "blue"},
          {"8", "Stag", "red"}})
    PART(HistoryStrip, history)

public:
    /// Two lights for each make: light i belongs to the make of area i mod 8. Three laps of them end before
    /// the winner blinks.
    static constexpr int lights = 16;
    int ringLights() const { return lights; }

    ~CarRouletteManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedToyota() { ClickedCar("1"); }
    Q_INVOKABLE void ClickedMahindra() { ClickedCar("2"); }
    Q_INVOKABLE void ClickedAudi() { ClickedCar("3"); }
    Q_INVOKABLE void ClickedBMW() { ClickedCar("4"); }
    Q_INVOKABLE void ClickedMerc() { ClickedCar("5"); }
    Q_INVOKABLE void ClickedPorche() { ClickedCar("6"); }
    Q_INVOKABLE void ClickedLamborghini() { ClickedCar("7"); }
    Q_INVOKABLE void ClickedFerrari() { ClickedCar("8"); }
    Q_INVOKABLE void ClickedArea(int area);
    Q_INVOKABLE void Disconnect();

    void OnCarroulette_TimerResponse(const QString& seconds);
    void OncarrouletteStatus_statusResponse(const QString& json);

private:
    void ClickedCar(const QString& code);
    void Stopshowwait();
    Task<> PutBet(QString code, int amount, QString roundId);
    Task<> stopBet();
    Task<> HighlightSequence(QString stop, int make);
    Task<> HighlightWinner(int area);
    Task<> win(CRGameData round);
    Task<> GetResult(QString roundId);
    void clearTable();
    void displaylastwin(const QList<CRLastWinning>& past);

    RoomConnection connection_{"/car_roulette", "car_roulette", true};
    std::optional<CRRootObject> CRData;
    bool online_ = false, gamestart_ = false, showrecord_ = false, click_ = false;
    bool FirstTime_Ani = false, putbetbool = false;
    /// What the latest result of this round paid; forgotten at each close, so that no coin follows an
    /// older round's result.
    float winAmount_ = 0;
    TimerShare timerShare_;
    Routine stopping_, ringing_, ending_, blinking_, result_, settling_;
};
