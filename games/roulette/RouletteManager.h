#pragma once

#include "engine/net/Socket.h"
#include "games/roulette/BallManager.h"
#include "games/roulette/BetPool.h"
#include "games/roulette/BetSpaces.h"
#include "games/roulette/FeltBets.h"
#include "games/roulette/RouletteAudioManager.h"
#include "games/roulette/RouletteRecords.h"
#include "games/roulette/WinSequence.h"

#include <QImage>

/// The 3D roulette table: its link to the live table and to the administration server, the round as the
/// server describes it, the bets tapped on the felt and the spin that shows the server's pocket. It decides
/// no outcome and counts no money: stakes, refusals, wins and the balance are what the server answered.
class RouletteManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Phase {
        Waiting, ///< Until the next countdown.
        Open,    ///< Bets are taken.
        Closed,  ///< The wheel runs and the round is settled.
    };
    Q_ENUM(Phase)

    SHOWN(Phase, phase, Phase::Waiting)
    SHOWN(QString, timertext)
    SHOWN(QString, bannerText)
    SHOWN(bool, bannerShown)
    /// "Total: " and the stakes that the server took this round.
    SHOWN(QString, totalText, "Total: 0")
    SHOWN(QString, UserNameText)
    SHOWN(QString, UserWalletText)
    /// The player's plate: the balance and "Bet: " the round's stakes, both with two decimals. Both are
    /// the server's figures; the table keeps no balance of its own.
    SHOWN(QString, textBalance)
    SHOWN(QString, textBet, "Bet: 0.00")
    SHOWN(QVariant, UserProfilePic)
    /// The selected chip's value.
    SHOWN(QString, betamount, "1")
    /// The chip values that the balance covers.
    SHOWN(QList<int>, affordable)
    SHOWN(bool, exitShown)
    SHOWN(bool, settingsShown)
    SHOWN(bool, reconnectShown)
    /// The guides that show where splits and corners are, shown once the table is connected.
    SHOWN(bool, splitOverlay)
    /// Chip layers and stack totals to draw (see FeltBets).
    SHOWN(QVariantList, chipLayers)
    SHOWN(QVariantList, stackTotals)
    /// Spaces whose stakes the ball just won; their chips are gathered in.
    SHOWN(QList<int>, collecting)
    /// The pockets that the tapped space covers, lit for a moment.
    SHOWN(QList<int>, lit)
    /// Counts the limit plate's flashes.
    SHOWN(int, limitFlashes)
    /// Bets may be drawn: from the start until a spin, and again once the next round opens.
    SHOWN(bool, BetsEnabled, true)

    PART(CameraController, camera)
    PART(BallManager, wheel, camera)
    PART(WinSequence, winSequence)
    PART(RouletteAudioManager, audio)

    RouletteManager();
    ~RouletteManager() override;

    void Start() override;

    static constexpr int limitMin = 1;
    static constexpr int limitMax = roulette::spaceLimit;
    Q_PROPERTY(int limitLow READ limitLow CONSTANT)
    Q_PROPERTY(int limitHigh READ limitHigh CONSTANT)
    int limitLow() const { return limitMin; }
    int limitHigh() const { return limitMax; }

    /// Every space's tap zone on the felt: maps of "code", "name", "x", "y", "width", "height" and whether it
    /// is a "small" one (a split or corner).
    Q_PROPERTY(QVariantList spaceZones READ spaceZones CONSTANT)
    /// The box of each pocket: "pocket", its "text" and its place.
    Q_PROPERTY(QVariantList numberCells READ numberCells CONSTANT)
    static QVariantList spaceZones();
    static QVariantList numberCells();

    Q_INVOKABLE QList<int> chipValues() const { return FeltBets::chipValues(); }
    Q_INVOKABLE void buttonclick(const QString& value);
    /// A tap on the table's view, in the camera's view units.
    Q_INVOKABLE void tapTable(QPointF point);
    /// A tap on the named space.
    Q_INVOKABLE void tapSpace(const QString& name);
    Q_INVOKABLE void Place_Previous_Bet();
    Q_INVOKABLE void Cancel_Bet();
    Q_INVOKABLE void exit();
    Q_INVOKABLE void backtogame();
    Q_INVOKABLE void OpenSetting();
    Q_INVOKABLE void CloseSetting();
    Q_INVOKABLE void CALL_Leave_table();
    /// Closes the table's link and ends the app.
    Q_INVOKABLE void QuitGame();
    /// Leaves for the 2D table, which plays the same rounds.
    Q_INVOKABLE void changeRoom();
    Q_INVOKABLE void OnMusicToggleChanged(bool on);
    Q_INVOKABLE void OnSoundToggleChanged(bool on);

    /// Whether the stake fits the limits; otherwise the limit plate flashes.
    bool AllowLimit(int value);

    RouletteRootObject RouletteData;
    /// Stakes tapped this round, and those the server took.
    int TotalBetAmount = 0;
    int total_bet = 0;
    bool canbet = false;
    bool gamestart = false;
    bool GameEnded = false;
    bool timeshow = false;
    bool show_history = false;
    bool placed_previous_bet = false;
    bool putbetbool = false;

    FeltBets bets;
    BetPool pool;

signals:
    /// A stake that the server took floats up from the total.
    void floated(const QString& text);

private:
    void OnConnected();
    void CALL_Leave_table(const QString& scene);
    void OnDisconnected();
    void onTimer(const QString& seconds);
    void onStatus(const QString& snapshot);
    void openRound();
    void closeRound(RouletteGameData round);
    void placeOn(int code);
    void FindLastInteractableButton();
    void showBets();
    void showTotal();
    void showWallet();
    void UpdateLocalPlayerText();
    void storeWallet(const QString& wallet);
    void OnButtonRoll(RouletteGameData round);
    void SetResult(int pocket);
    void ShowResult(int pocket);
    QString roundStatus() const;
    QString roundId() const;

    Task<> banner(QString text);
    Task<> EnableBets();
    Task<> endOfRound(RouletteGameData round);
    Task<> findNumber(RouletteGameData round);
    Task<> putBet(int code, int stake, QString round, int felt);
    Task<> repeatBets(QString round);
    Task<> cancelBets(QString round);
    Task<> getResult(QString round);
    Task<> refreshWallet();
    Task<> CollectChips(QList<int> codes);
    Task<> loadPicture(QString fileName);

    std::unique_ptr<Socket> Manager;
    /// Counts the felts cleared at rounds' ends: a reply that comes after its round's felt is gone changes
    /// only the balance.
    int felt_ = 0;
    Routine banner_, lighting_, enabling_;
};
