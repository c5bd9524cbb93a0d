/*
 * Works out the next chip state from the values, the wallet and the state before, without touching
 * anything shared.
 */
#include "games/cardrooms/room/ChipRules.h"

namespace ChipRules {

ChipState apply(const QList<int>& values, std::optional<double> wallet, bool open, const ChipState& before) {
    if (!wallet)
        return before;
    ChipState state = before;
    state.enabled = QList<bool>(values.size(), false);
    if (!open || values.isEmpty())
        return state;

    // The empty list has already returned, so the upper bound is never below 0.
    state.selected = std::clamp(before.selected, 0, static_cast<int>(values.size()) - 1);
    for (int i = 0; i < values.size(); ++i)
        state.enabled[i] = values[i] <= *wallet;

    if (!state.enabled[state.selected]) {
        // Searches from the end, so values must ascend for this to be the highest chip covered.
        // With 10, 50, 100, 500, 1000, a wallet of 120 and 500 chosen, index 2 is selected and the
        // stake is "100".
        int fallback = -1;
        for (int i = static_cast<int>(values.size()) - 1; i >= 0 && fallback < 0; --i) {
            if (values[i] <= *wallet)
                fallback = i;
        }
        if (fallback < 0) {
            state.selected = 0;
            state.enabled[0] = true;
            state.betAmount = "0";
            return state;
        }
        state.selected = fallback;
    }
    state.betAmount = QString::number(values[state.selected]);
    // The smallest chip stakes nothing below 10, whatever its own value.
    if (state.selected == 0 && *wallet < 10)
        state.betAmount = "0";
    return state;
}

} // namespace ChipRules
