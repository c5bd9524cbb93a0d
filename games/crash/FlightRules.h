#pragma once

#include "games/crash/AviatorRecords.h"

#include <QString>

#include <optional>

// The crash game's arithmetic: the rising multiplier and the stake selectors. Nothing here draws.

/// Two decimals in single precision, halves to the even neighbour: 1.125 gives 1.12.
float round2(float value);

/// The multiplier shown `elapsed` seconds into a flight that crashes at `crash` after `length` seconds: a
/// straight line from 1.00 at take-off to the crash multiplier.
float multiplierAt(float crash, float length, double elapsed);

/// The big label's text: 1.57x.
QString multiplierText(float multiplier);

/// A flight record from the text of a "Game" event; nothing, with the reason in `error`, when it is not one.
std::optional<AviatorGameData> readFlight(const QString& text, QString& error);

/// What a bet panel's stake buttons do. The two panels differ in their smallest stake and in whether minus
/// also changes the step.
struct StakeRules {
    int least;
    bool minusSetsStep;
};

struct Stake {
    int amount = 0;
    int step = 0;

    bool operator==(const Stake&) const = default;
};

Stake preset(int amount);
Stake plus(Stake stake);
/// Nothing when minus would leave no stake at all.
std::optional<Stake> minus(Stake stake, StakeRules rules);
