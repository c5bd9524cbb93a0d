#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/room/Banner.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/ChipRack.h"
#include "games/cardrooms/room/CoinLayer.h"
#include "games/cardrooms/room/HistoryStrip.h"
#include "games/cardrooms/room/PlayerPlate.h"
#include "games/cardrooms/room/RoomConnection.h"
#include "games/cardrooms/room/TimerShare.h"
#include "games/colour/ColourRecords.h"

namespace ColorPredicationConfig {
constexpr Address PlaceBet = Configuration::liveTable("api/ColorPrediction/place_bet");
constexpr Address GetResult = Configuration::liveTable("api/ColorPrediction/get_result");
} // namespace ColorPredicationConfig

/// A past round of the history panel: the number drawn and its colours.
struct PastNumber {
    QString number;
    QStringList colours;
    RECORD(number, colours)
};

/// The colour wheel table: the 30-second room of colour prediction in landscape. The player stakes chips
/// on the ten numbers and the three colours; at the end of a round the wheel spins to the number that
/// the server drew. Its round ends at the closed snapshot, not at the countdown.
class ColorPredicationManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, timertext)
    SHOWN(double, timerShare, 0)
    /// Bets are taken: from the first timer event of a round to its end.
    SHOWN(bool, betting, false)
    /// The number that the wheel turns to, or -1 while it rests; each spin counts up `spins`.
    SHOWN(int, winning, -1)
    SHOWN(int, spins, 0)
    /// The number whose sector is lit while it blinks, else -1.
    SHOWN(int, highlighted, -1)
    SHOWN(bool, historyShown, false)
    ROWS(PastNumber, past)
    PART(ChipRack, chips)
    PART(CoinLayer, coins)
    PART(Banner, banner)
    PART(PlayerPlate, player)
    PART(BetAreas, areas, Configuration::getcpid, areaRows())
    PART(HistoryStrip, history)

public:
    ~ColorPredicationManager() override;
    void Start() override;

    /// A tap on the bet area of a code.
    Q_INVOKABLE void placebet(const QString& code);
    Q_INVOKABLE void showhistory();
    Q_INVOKABLE void hidehistory() { historyShown = false; }
    Q_INVOKABLE void Disconnect();

    void CP_TimerResponse(const QString& seconds);
    void OnCP_statusResponse(const QString& json);
    void RequestGameStateUpdate();

    static QList<AreaRow> areaRows();

private:
    void Stopshowwait();
    void HandleOngoingGame(const QString& roundId);
    void HandleGameEnd(CPGameData round, QList<CPLastWinning> last);
    Task<> PlaceBet(QString code, int amount, QString roundId);
    Task<> WheelWinAnim(CPGameData round, QList<CPLastWinning> last);
    Task<> HighlightWinner(int number);
    Task<> win(QString roundId);
    Task<> GetResult(QString roundId);
    void ShowHistoryPrediction(const QList<CPLastWinning>& last);
    void clearTable();

    RoomConnection connection_{"/color_prediction", "color_prediction", true};
    std::optional<CPRoot> game_data;
    QString endedRound_;
    QStringList lastwinningdata;
    TimerShare timerShare_;
    Routine wheel_, blink_, settle_, result_;
};
