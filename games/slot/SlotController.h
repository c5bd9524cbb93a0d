#pragma once

#include "PayTable.h"
#include "SlotGroupBehavior.h"
#include "SlotPlayer.h"
#include "WinPresentation.h"

class SlotControls;

/// The machine: its reels, symbols and pay table, and one spin from the press to the end of the win show.
/// Every reel stops at order position 0, where the server link has written the round's symbols.
class SlotController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The manager makes its machine")
    Q_PROPERTY(QVariantList slotGroupsBeh READ reelObjects CONSTANT)
    /// The pay lines' rows, one per reel, for drawing them.
    Q_PROPERTY(QVariantList payLines READ payLineRows CONSTANT)
    Q_PROPERTY(QStringList iconSprites READ iconSprites CONSTANT)
    SHOWN(bool, slotsRunned)
    SHOWN(unsigned, spinCount)
    /// The big-win window's text while it shows.
    SHOWN(QString, bigWinText)
    PART(LinesController, linesController)
    PART(WinBoard, winBoard)
    PART(SlotPlayer, player)
    PART(BalanceGUIController, balance, player)

public:
    enum class WinLineFlashing { All, Sequenced, None };

    explicit SlotController(QObject* parent = nullptr);
    ~SlotController() override;
    void Start() override;

    QVariantList reelObjects() const;
    QVariantList payLineRows() const;
    QStringList iconSprites() const;

    /// Hands the pay table, scatter and jackpot settings to the win search again, after a change.
    void applyRules();

    void SpinPress();
    void RunSlots();
    void SetInputActivity(bool active);
    /// Stops the running win show and takes the win animations off the tiles.
    void WinShowCancel();
    /// Also switches the effects off and forgets the wins, as a new spin does.
    void stopWinShow();
    /// Raises `LineEvent` for each winning line whose row asks for it.
    void StartLineEvents();

    /// The window that the resting reels show, rows from the top.
    SymbolWindow window() const;

    /// For a spin that waits for the round's window: the reels turn on until `windowArrived`.
    void expectWindow() { windowReady_ = false; }
    void windowArrived() { windowReady_ = true; }

    // The screen's content; these are the defaults.
    QList<SlotIcon> slotIcons;
    QList<WinSymbolBehavior> winSymbolBehaviors{{}};
    /// A symbol's own win animations, which come before the machine's.
    QHash<int, QList<WinSymbolBehavior>> privateWinBehaviors;
    QList<PayLine> payTable, payTableFull;
    QList<ScatterPay> scatterPayTable;
    QList<QList<int>> payLines;
    int scatter_id = 0, wild_id = 4;
    bool useWild = true, useScatter = false, useWildInFirstPosition = false;
    QList<SlotGroupBehavior*> slotGroupsBeh;

    SlotGroupBehavior::Turn turn;
    WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
    bool winSymbolParticles = true;
    bool useLineBetMultiplier = true, useLineBetFreeSpinMultiplier = true,
         useLineBetProgressMultiplier = true;
    bool useBigWin = false;

    JackPotRules jackpotRules;
    enum class JackPotInc { Const, Percent } jackPotIncType = JackPotInc::Const;
    int jackPotIncValue = 1;

    double loseSpinLevelProgress = 0.5, winSpinLevelProgress = 2.0;
    int slotTilesCount = 30;
    Seconds lineWinShowTime = 5s;
    /// Which win animation the show plays on a tile.
    QString winTag = "spritescale";

    bool playFreeSpins = false, isFreeSpin = false;
    JackPotType jackPotType = JackPotType::None;
    int jackPotWinCoins = 0;

    WinController winController;
    SlotControls* controls = nullptr;

    /// The running machine.
    static inline SlotController* CurrentSlot = nullptr;

signals:
    void SpinPressEvent();
    void StartSpinEvent();
    void EndSpinEvent();
    void BeginWinCalcEvent();
    void EndWinCalcEvent();
    void StartFreeGamesEvent();
    void EndFreeGamesEvent();
    void ScatterWinEvent();
    /// A pay-table row with `showEvent` was shown as a win.
    void LineEvent(int row);

private:
    Task<> RunSlotsAsync();
    /// One reel's turn, with the knock of its stop.
    Task<> turnAndKnock(SlotGroupBehavior* reel);
    Task<> waitForPopUps(Seconds step = 0.1s);
    /// One pass of the show: the lines, then the jackpot and the scatter tiles.
    Task<> WinSymbolShowOnce(WinLineFlashing flashing);
    Task<> WinSymbolShowContinuous(WinLineFlashing flashing, std::shared_ptr<bool> firstPass);
    Task<> LineWinPlay(int index, bool flash);
    /// Plays the win animation with the show's tag on each cell.
    Task<> ShowWinPrefab(QList<int> cells);
    const WinSymbolBehavior* winPrefabFor(int symbol) const;
    void WinEffectsShow(bool particles);
    void raiseJackPots();
    QList<int> winningLines() const;

    Routine spin_, show_;
    bool windowReady_ = true;
};
