#pragma once

#include <QList>
#include <QString>

#include <optional>

// The machine's own rules: which pay lines a window wins, the scatter, the jackpot and the totals. They run
// on whatever table the screen's content defines; the money of a round is the server's.

/// The window's symbols, row by row from the top, reel by reel from the left: cell(r, j) = r * reels + j.
struct SymbolWindow {
    int reels = 5, rows = 3;
    QList<int> cells;

    int at(int row, int reel) const { return cells.value(row * reels + reel, -1); }
    int cell(int row, int reel) const { return row * reels + reel; }
};

/// One row of the pay table: the symbol required on each reel from the left, -1 for any.
struct PayLine {
    QList<int> line;
    int pay = 0, freeSpins = 0, payMult = 1, freeSpinsMult = 1;
    bool showEvent = false;
    bool useWildInFirstPosition = false;

    /// Cuts or pads the row (with "any") to the number of reels.
    void ClampLine(int reels);
    bool operator==(const PayLine& other) const { return line == other.line; }
};

struct ScatterPay {
    int scattersCount = 0, pay = 0, freeSpins = 0, payMult = 1, freeSpinsMult = 1;
};

/// A win that was found: the cells that make it and what it gives.
struct WinData {
    QList<int> symbols;
    int freeSpins = 0, pay = 0, payMult = 1, freeSpinsMult = 1;
    /// The pay-table row that won, for its event; -1 for the scatter.
    int row = -1;
};

enum class JackPotType { None, Mini, Maxi, Mega };

/// What a symbol number stands for.
struct SlotIcon {
    QString name;
    /// The picture in the screen's pack.
    QString iconSprite;
    bool useWildSubstitute = true;
};

/// Each row clamped to the reels, followed, with wilds in use, by its wild variants.
QList<PayLine> buildFullPayTable(const QList<PayLine>& payTable, int reels, bool useWild, int wildId,
                                 bool useWildInFirstPosition, const QList<SlotIcon>& icons);

/// The row's win on a line that crosses `rows[j]` on reel j; none when it does not match.
std::optional<WinData> GetPayLineWin(const PayLine& row, const QList<int>& rows, const SymbolWindow& window);

/// The line's best row: more pay, or else more free spins, replaces; the earlier row wins a tie.
std::optional<WinData> FindWin(const QList<PayLine>& payTable, const QList<int>& rows,
                               const SymbolWindow& window);

struct JackPotRules {
    int jp_symb_id = -1;
    bool useMiniJackPot = false, useMaxiJackPot = false, useMegaJackPot = false;
    int miniJackPotCount = 7, maxiJackPotCount = 9, megaJackPotCount = 10;
};

/// The search over one window.
class WinController {
public:
    struct Line {
        int number = 0;
        QList<int> rows;
        bool selected = true;
        std::optional<WinData> win;
    };

    QList<PayLine> payTable;
    QList<ScatterPay> scatterPayTable;
    int scatter_id = 0;
    bool useScatter = false;
    JackPotRules jackpots;

    /// The pay lines, by number; each line's `win` is the result of the last search.
    QList<Line> lines;
    std::optional<WinData> scatterWin;
    QList<int> scatterWinSymbols, jackPotWinSymbols;

    void SearchWinSymbols(const SymbolWindow& window);
    /// Any line, the scatter (when in use) or a jackpot; also reports which, finding the jackpot on the way.
    bool HasAnyWinn(const SymbolWindow& window, bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPot);
    void ResetLineWinning();

    int GetWinCoins() const;
    int GetPayMultiplier() const;
    int GetWinSpins() const;
    int GetFreeSpinsMultiplier() const;
    int GetWinLinesCount() const;
    bool HasScatterWin() const { return scatterWin.has_value(); }

private:
    JackPotType findJackPot(const SymbolWindow& window);
};
