#pragma once

#include "engine/Behaviour.h"
#include "games/cardrooms/room/Banner.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/RoomConnection.h"
#include "games/colour/period/ColourHistories.h"
#include "games/colour/period/Periods.h"

/// The period table: colour prediction in portrait, over four rooms whose rounds last 30 seconds, 1, 3 or
/// 5 minutes. The player opens a bet on a number, a colour or a size, sets the contract (a unit amount
/// times a multiplier) and confirms; each area's marker shows the player's stake in the round.
class CPV_Socket_Manager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(int, gamemode, 0)
    /// The header's label of the period, such as "30_Sec", once connected.
    SHOWN(QString, gametimetext)
    SHOWN(QString, GameID)
    /// "MM:SS", and the plain seconds of the bet pop-up and of the last five seconds.
    SHOWN(QString, timertext, "00:00")
    SHOWN(QString, betpaneltimer)
    SHOWN(QString, panelcountdowntext)
    SHOWN(bool, fiveShown, false)
    SHOWN(bool, betting, false)
    SHOWN(bool, waiting, true)
    /// The stored wallet in its short form.
    SHOWN(QString, useramount)
    // The bet pop-up.
    SHOWN(bool, betShown, false)
    SHOWN(QString, BetPopUpBetText)
    SHOWN(QString, betamountpaneltext)
    SHOWN(QString, multiplierText, "1")
    SHOWN(int, selectedAmount, -1)
    /// The drawn number's highlight, or -1.
    SHOWN(int, highlighted, -1)
    // The picture toast.
    SHOWN(QString, toastText)
    SHOWN(bool, toastShown, false)
    // The win and loss pop-ups: 0 none, 1 won, 2 lost.
    SHOWN(int, verdict, 0)
    SHOWN(QString, resultNumber)
    SHOWN(QString, resultColour)
    SHOWN(QString, resultSize)
    SHOWN(QString, winAmount)
    SHOWN(QString, periodText)
    SHOWN(QString, autoclose)
    Q_PROPERTY(QVariantList amounts READ amountList CONSTANT)
    PART(Banner, banner)
    PART(BetAreas, areas, std::nullopt, areaRows())
    PART(ColourHistories, histories)

public:
    /// The unit amounts of the pop-up's buttons.
    static constexpr std::array amountButtons{1, 10, 100, 1000};

    ~CPV_Socket_Manager() override;
    void Start() override;

    /// Opens the bet pop-up of a code.
    Q_INVOKABLE void bet(const QString& code);
    Q_INVOKABLE void placebet();
    Q_INVOKABLE void closeBet() { betShown = false; }
    Q_INVOKABLE void selectamount(int index);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void OnChangeText(const QString& text);
    Q_INVOKABLE void changetime(int mode);
    Q_INVOKABLE void closeVerdict() { verdict = 0; }
    Q_INVOKABLE void LeaveGame();
    Q_INVOKABLE void setaddcash() { openWallet("addcash"); }
    Q_INVOKABLE void setwithdraw() { openWallet("withdraw"); }

    void VCP_TimerResponse(const QString& seconds);
    void OnVCP_statusResponse(const QString& json);
    void RequestGameStateUpdate();

    static QList<AreaRow> areaRows();
    /// The seconds as "MM:SS": 75 gives "01:15".
    static QString clockText(int seconds);
    int betamount() const { return betamount_; }

private:
    QVariantList amountList() const;
    const Period& period() const;
    void connectPeriod();
    void showContract();
    /// The label shows the stored wallet as stored, but in its short form ("2.5k") after a bet's reply.
    enum class WalletForm { Stored, Short };
    void showWallet(WalletForm form = WalletForm::Stored);
    void pictureToast(const QString& text);
    Task<> PutBetAsync(QString code, int amount, QString roundId, int mode);
    Task<> win(CPVGameData round);
    Task<> GetResult(CPVGameData round, Period period);
    Task<> showVerdict(int kind);
    Task<> updatedataAsync();
    void refill(const CPVJSONResponse& snapshot);
    void openWallet(const char* page);
    /// Big and Small exclude each other within one round of one period.
    QString roundKey() const;

    std::unique_ptr<RoomConnection> connection_;
    std::optional<CPVJSONResponse> game_data;
    bool GameEnded = false, reconnected_ = false;
    QString bettype;
    int InitialAmt = 1, MultiPlayerAmout = 1, betamount_ = 0;
    /// The round key in which a Big or a Small bet is on its way or taken.
    QString bigbutton, smallbutton;
    Routine ending_, result_, popup_, wallet_, closing_;
    Subscription toastHide_;
};
