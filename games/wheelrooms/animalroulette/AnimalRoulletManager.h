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
#include "games/wheelrooms/animalroulette/AnimalRouletteRecords.h"

/// The addresses and round key of the Animal Roulette room; the leading "/" gives the double slash that the
/// server expects.
namespace AnimalRoulletConfig {
constexpr Address AnimalRoulletePutBet = Configuration::administration("/api/AnimalRoulette/place_bet");
constexpr Address AnimalRouletteResult = Configuration::administration("/api/AnimalRoulette/get_result");
constexpr StoredText getAnimalrouletteid{"Animalrouletteid"};
} // namespace AnimalRoulletConfig

/// The Animal Roulette room: eight animals take bets round a ring of lights. At the round's end a light
/// runs a lap of the ring and stops where the server says, the winning animal blinks and the coins go to
/// the winners. The room leaves the balance check to the server and throws a coin only for an accepted bet.
class AnimalRoulletManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// The ring light that is lit, counted from 0, or -1 for none.
    SHOWN(int, currentIndex, -1)
    /// The light where the coins gather at the settlement, or -1 while there is none.
    SHOWN(int, collectAt, -1)
    Q_PROPERTY(int ringLights READ ringLights CONSTANT)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Crowd, crowd)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(Seats, seats)
    PART(BetAreas, areas, AnimalRoulletConfig::getAnimalrouletteid,
         {{"1", "Tiger", "red"},
          {"2", "Snake", "green"},
          {"3", "Shark", "blue"},
          {"4", "Wolf", "blue"},
          {"5", "Cheetah", "red"},
          {"6", "Bear", "green"},
          {"7", "Whale", "blue"},
          {"8", "Lion", "red"}})
    PART(HistoryStrip, history)

public:
    /// Three lights for each animal: light i belongs to the animal of area i mod 8.
    static constexpr int lights = 24;
    int ringLights() const { return lights; }

    ~AnimalRoulletManager() override;
    void Start() override;

    Q_INVOKABLE void ClickedTiger() { ClickedAnimal("1"); }
    Q_INVOKABLE void ClickedSnake() { ClickedAnimal("2"); }
    Q_INVOKABLE void ClickedShark() { ClickedAnimal("3"); }
    Q_INVOKABLE void ClickedWolf() { ClickedAnimal("4"); }
    Q_INVOKABLE void ClickedCheeta() { ClickedAnimal("5"); }
    Q_INVOKABLE void ClickedBear() { ClickedAnimal("6"); }
    Q_INVOKABLE void ClickedWhale() { ClickedAnimal("7"); }
    Q_INVOKABLE void ClickedLion() { ClickedAnimal("8"); }
    /// The area's tap by its place on the table, for the scene's repeater.
    Q_INVOKABLE void ClickedArea(int area);
    Q_INVOKABLE void Disconnect();

    void Onanimalroulette_TimerResponse(const QString& seconds);
    void OnanimalrouletteStatus_statusResponse(const QString& json);
    void RequestGameStateUpdate();

private:
    void ClickedAnimal(const QString& code);
    void Stopshowwait();
    Task<> PlaceBet(QString code, int amount, QString roundId);
    Task<> finishRound(ARGameData round, QString stop);
    Task<> HighlightSequence(QString stop);
    Task<> HighlightWinner(int area);
    Task<> win(ARGameData round);
    Task<> GetResult(QString roundId);
    void clearTable();
    void DisplayLastWin(const QList<ARLastWinning>& past);

    RoomConnection connection_{"/animal_roulette", "animal_roulette", true};
    std::optional<ARRootObject> ARData;
    bool online_ = false, gamestart_ = false, showrecord_ = false, timeshow_ = false, reconnected_ = false;
    bool IsConnection = false;
    /// The last result: 1 when it was a win, and what it paid.
    int winning_ = 0;
    float winamount_ = 0;
    TimerShare timerShare_;
    Routine ending_, blinking_, settling_, result_;
};
