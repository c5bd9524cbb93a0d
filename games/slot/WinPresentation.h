#pragma once

#include "PayTable.h"
#include "engine/Behaviour.h"
#include "engine/Rows.h"

// How wins are shown: the pay lines over the window with their three renderers, and the win animations of
// the tiles. The timings live here; the screen draws what these say.

/// One pay line as the screen draws it.
struct LineRow {
    int number = 0;
    /// The row it crosses on each reel, 0 the top.
    QList<int> rows;
    bool selected = false, shown = false, flashing = false, winning = false;
    /// The dotted renderer's burn shows this many dots from the left.
    int dotsLit = -1;
    /// The line last shown draws above the others.
    int order = 0;
    RECORD(number, rows, selected, shown, flashing, winning, dotsLit, order)
};

/// The pay lines under the window, ordered by number, and their buttons.
class LinesController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The machine makes its lines")
    ROWS(LineRow, lines)
    /// "solid", "dot" or "gradient".
    EDITED(QString, renderer, "solid")
    /// The dotted renderer's number of dots on a line, which the screen measures.
    EDITED(int, dotCount, 24)
    SHOWN(bool, buttonsActive, true)

public:
    explicit LinesController(QObject* parent = nullptr) : Behaviour(parent) {}

    void setLines(const QList<QList<int>>& rows);
    /// The line's button: plays up to that line, or one fewer when it is played already.
    Q_INVOKABLE void LineButton(int number);
    /// Selects the first `count` lines, burning those that were not yet selected when `burn` is set.
    void select(int count, bool burn);
    int selectedCount() const;

    void SetLineVisible(int index, bool visible);
    void LineFlashing(int index, bool flashing);
    void setWinning(int index, bool winning);
    /// The short show of a line that has just been selected; calls back when it ends or is cancelled.
    void LineBurn(int index, bool burn, Seconds delay, std::function<void()> done = {});
    void HideAllLines();
    void ShowSelectedLines();
    int indexOf(int number) const;

    Seconds burnDelay = 0.1s;
    /// Shared by every renderer: 1 to 10, then 0 again.
    static int GetNextAddSortingOrder();

signals:
    /// A line's button asks for this many lines.
    void lineButtonPressed(int count);

private:
    Task<> LineBurnC(int index, Seconds delay, std::function<void()> done);
    void edit(int index, const std::function<void(LineRow&)>& change);

    std::map<int, Routine> burns_;
};

/// A tile's win animation, copied onto a winning tile.
struct WinSymbolBehavior {
    /// The four win behaviours: blink, swell, jump out, and a picture sequence.
    enum class Kind {
        None,
        WinSpriteBlinkBehavior,
        WinSpriteScaleBehavior,
        WinJumpBehavior,
        WinSpriteSeqAnimBehavior
    };

    Kind kind = Kind::WinSpriteScaleBehavior;
    QString winTag = "spritescale";
    /// How often a blink or a scale repeats; below 2 means once.
    int count = 3;
    /// A sequence hides the tile's own picture.
    bool hideSymbol = false;
    Seconds sequenceTime = 1.2s;

    Seconds duration() const;
    /// Shared by every win animation: 1 to 100, then 0 again.
    static int GetNextAddSortingOrder();
};

/// The win animations that play on the window's cells right now.
class WinBoard : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The machine makes its board")
    /// Per cell: the `WinSymbolBehavior::Kind` that plays, its repeat count, a number that changes with each
    /// new play, and its drawing order.
    SHOWN(QList<int>, kinds)
    SHOWN(QList<int>, counts)
    SHOWN(QList<int>, runs)
    SHOWN(QList<int>, orders)
    SHOWN(QList<bool>, particles)
    SHOWN(QList<bool>, hidden)

public:
    explicit WinBoard(QObject* parent = nullptr) : Behaviour(parent) {}

    void setCells(int count);
    /// Plays the behaviour on each cell together and ends when all have.
    Task<> PlayWin(QList<int> cells, WinSymbolBehavior behaviour);
    /// Takes the win copies off the cells.
    void Cancel(const QList<int>& cells);
    void CancelAll();
    void ShowParticles(const QList<int>& cells, bool on);
};
