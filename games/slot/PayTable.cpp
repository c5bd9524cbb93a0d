/*
 * Expands a slot machine's pay table with wild variants and finds line, scatter and jackpot wins
 * in a window of symbols. SearchWinSymbols stores the line and scatter wins in the controller, and
 * the sums, products and counts further down only read them, so it has to run first for each new
 * window. Jackpots are searched separately, from HasAnyWinn, and do not enter the coin or spin
 * totals.
 */
#include "PayTable.h"

#include <bit>

// Cuts a long line and pads a short one with -1, which matches any symbol. A negative reel count
// is treated as 0.
void PayLine::ClampLine(int reels) {
    line.resize(std::max(0, reels), -1);
}

// Each row is followed by its variants, in which wilds replace some symbols at the same pay. For
// {3, 3, 3} with substitutable symbols, barring the wild from the first reel leaves two reels and
// gives 3 variants; allowing it there leaves three reels and gives 6, since the all-wild line is
// left out.
QList<PayLine> buildFullPayTable(const QList<PayLine>& payTable, int reels, bool useWild, int wildId,
                                 bool useWildInFirstPosition, const QList<SlotIcon>& icons) {
    QList<PayLine> full;
    for (PayLine row : payTable) {
        row.ClampLine(reels);
        row.useWildInFirstPosition = useWildInFirstPosition;
        full += row;
        if (!useWild)
            continue;

        QList<int> eligible;
        for (int reel = 0; reel < row.line.size(); ++reel) {
            const int symbol = row.line[reel];
            if (symbol < 0 || symbol == wildId || (reel == 0 && !useWildInFirstPosition))
                continue;
            // The bounds check has to come first; a symbol without an icon is never replaced.
            if (symbol < icons.size() && icons[symbol].useWildSubstitute)
                eligible += reel;
        }
        const int largest = static_cast<int>(eligible.size()) - (useWildInFirstPosition ? 1 : 0);
        const QList<PayLine> variantsFrom = {row};
        QList<PayLine> variants;
        // Each bit of subset stands for one eligible reel, so the work doubles with each further
        // reel, and the shift needs fewer than 32 of them.
        for (quint32 subset = 1; subset < (1U << eligible.size()); ++subset) {
            if (std::popcount(subset) > largest)
                continue;
            PayLine variant = row;
            for (int bit = 0; bit < eligible.size(); ++bit) {
                if (subset & (1U << bit))
                    variant.line[eligible[bit]] = wildId;
            }
            if (!full.contains(variant) && !variants.contains(variant))
                variants += variant;
        }
        full += variants;
    }
    return full;
}

// The second argument gives the window row that the line crosses on each reel. A pay line shorter
// than that never wins, and one mismatch ends the search.
std::optional<WinData> GetPayLineWin(const PayLine& row, const QList<int>& rows, const SymbolWindow& window) {
    if (row.line.size() < rows.size())
        return std::nullopt;
    WinData win{.freeSpins = row.freeSpins,
                .pay = row.pay,
                .payMult = row.payMult,
                .freeSpinsMult = row.freeSpinsMult};
    for (int reel = 0; reel < rows.size(); ++reel) {
        const int wanted = row.line[reel];
        // Any symbol will do here, and the cell is not counted among the winning symbols.
        if (wanted == -1)
            continue;
        if (window.at(rows[reel], reel) != wanted)
            return std::nullopt;
        win.symbols += window.cell(rows[reel], reel);
    }
    return win;
}

std::optional<WinData> FindWin(const QList<PayLine>& payTable, const QList<int>& rows,
                               const SymbolWindow& window) {
    std::optional<WinData> best;
    for (int index = 0; index < payTable.size(); ++index) {
        auto found = GetPayLineWin(payTable[index], rows, window);
        if (!found)
            continue;
        found->row = index;
        // Being better on either pay or free spins is enough to take over; a row equal on both
        // leaves the earlier one in place.
        if (!best || found->pay > best->pay || found->freeSpins > best->freeSpins)
            best = found;
    }
    return best;
}

void WinController::SearchWinSymbols(const SymbolWindow& window) {
    // A line that is not selected loses its old win here, so nothing carries over from the
    // previous window.
    for (Line& line : lines)
        line.win = line.selected ? FindWin(payTable, line.rows, window) : std::nullopt;

    scatterWinSymbols.clear();
    for (int reel = 0; reel < window.reels; ++reel) {
        for (int row = 0; row < window.rows; ++row) {
            if (window.at(row, reel) == scatter_id)
                scatterWinSymbols += window.cell(row, reel);
        }
    }
    scatterWin.reset();
    if (useScatter) {
        for (const ScatterPay& pay : scatterPayTable) {
            // The count has to match exactly: with entries for 3 and 4 scatters, 5 scatters pay
            // nothing. If two entries have the same count, the later one is used.
            if (pay.scattersCount > 0 && pay.scattersCount == scatterWinSymbols.size())
                scatterWin =
                    WinData{scatterWinSymbols, pay.freeSpins, pay.pay, pay.payMult, pay.freeSpinsMult};
        }
    }
    // The cells were collected before it was known whether they pay, so they are dropped again
    // without a win.
    if (!scatterWin)
        scatterWinSymbols.clear();
}

// Gathers the cells of one symbol and compares their number with the jackpot thresholds. The
// previous jackpot's cells are cleared first, even when no jackpot is in use.
JackPotType WinController::findJackPot(const SymbolWindow& window) {
    jackPotWinSymbols.clear();
    if (!jackpots.useMiniJackPot && !jackpots.useMaxiJackPot && !jackpots.useMegaJackPot)
        return JackPotType::None;

    // Counted in the order in which the probes are met, so that a tie goes to the first symbol found.
    QList<std::pair<int, QList<int>>> counts;
    for (int reel = 0; reel < window.reels; ++reel) {
        for (int row = 0; row < window.rows; ++row) {
            const int symbol = window.at(row, reel);
            auto entry = std::ranges::find(counts, symbol, &std::pair<int, QList<int>>::first);
            // The insertion may move the list's storage, so the iterator it returns is the one
            // used from here on.
            if (entry == counts.end())
                entry = counts.insert(counts.end(), {symbol, {}});
            entry->second += window.cell(row, reel);
        }
    }
    QList<int> tiles;
    // With -1 any symbol can hit the jackpot and the most frequent one is taken; otherwise only
    // the configured symbol counts, and its absence leaves no tiles.
    if (jackpots.jp_symb_id == -1) {
        for (const auto& [symbol, cells] : counts) {
            if (cells.size() > tiles.size())
                tiles = cells;
        }
    } else if (const auto entry =
                   std::ranges::find(counts, jackpots.jp_symb_id, &std::pair<int, QList<int>>::first);
               entry != counts.end()) {
        tiles = entry->second;
    }

    const auto reaches = [&](bool used, int threshold) {
        // Without the lower bound, a threshold of 0 would be reached even with no tiles.
        return used && threshold >= 1 && tiles.size() >= threshold;
    };
    JackPotType type = JackPotType::None;
    // Checked from the highest down: with thresholds 3, 4 and 5, five tiles reach all three and
    // must give Mega.
    if (reaches(jackpots.useMegaJackPot, jackpots.megaJackPotCount))
        type = JackPotType::Mega;
    else if (reaches(jackpots.useMaxiJackPot, jackpots.maxiJackPotCount))
        type = JackPotType::Maxi;
    else if (reaches(jackpots.useMiniJackPot, jackpots.miniJackPotCount))
        type = JackPotType::Mini;
    if (type != JackPotType::None)
        jackPotWinSymbols = tiles;
    return type;
}

// Fills all three results, without stopping at the first hit. Line and scatter wins come from the
// last search; only the jackpot is looked up in the given window.
bool WinController::HasAnyWinn(const SymbolWindow& window, bool& hasLineWin, bool& hasScatterWin,
                               JackPotType& jackPot) {
    hasLineWin = GetWinLinesCount() > 0;
    hasScatterWin = useScatter && HasScatterWin();
    jackPot = findJackPot(window);
    return hasLineWin || hasScatterWin || jackPot != JackPotType::None;
}

// Clears the lines only; scatter and jackpot results stay.
void WinController::ResetLineWinning() {
    for (Line& line : lines)
        line.win.reset();
}

// Adds up plain pays. The multiplier is reported separately and is not applied here.
int WinController::GetWinCoins() const {
    int coins = scatterWin ? scatterWin->pay : 0;
    for (const Line& line : lines)
        coins += line.win ? line.win->pay : 0;
    return coins;
}

// Multipliers multiply across wins: 2 on one line and 3 on another give 6. Values below 1 count as
// 1, so an unset 0 cannot wipe out the product.
int WinController::GetPayMultiplier() const {
    int product = scatterWin ? std::max(1, scatterWin->payMult) : 1;
    for (const Line& line : lines)
        product *= line.win ? std::max(1, line.win->payMult) : 1;
    return product;
}

int WinController::GetWinSpins() const {
    int spins = scatterWin ? scatterWin->freeSpins : 0;
    for (const Line& line : lines)
        spins += line.win ? line.win->freeSpins : 0;
    return spins;
}

int WinController::GetFreeSpinsMultiplier() const {
    int product = scatterWin ? std::max(1, scatterWin->freeSpinsMult) : 1;
    for (const Line& line : lines) {
        // For a line only 0 is replaced by 1, whereas the scatter's value above is raised to at
        // least 1.
        if (line.win)
            product *= line.win->freeSpinsMult == 0 ? 1 : line.win->freeSpinsMult;
    }
    return product;
}

int WinController::GetWinLinesCount() const {
    return static_cast<int>(
        std::ranges::count_if(lines, [](const Line& line) { return line.win.has_value(); }));
}
