#pragma once

#include <QList>
#include <QString>

#include <optional>

/// Which chips a wallet allows and which one stays chosen. A plain rule, so that every room shares it.
struct ChipState {
    QList<bool> enabled;
    int selected = 0;
    /// The stake that a tap would place; "0" means no usable chip.
    QString betAmount = "0";
};

namespace ChipRules {

/// The room's rule for its chips: with betting closed none is live; otherwise a chip is live when the
/// wallet covers it, and a chosen chip that the wallet no longer covers gives way to the highest one that
/// it does. With none affordable the first chip stays chosen, and live, but stakes nothing. `wallet` is
/// nothing when the stored text is no number, which leaves the state as it was.
ChipState apply(const QList<int>& values, std::optional<double> wallet, bool open, const ChipState& before);

} // namespace ChipRules
