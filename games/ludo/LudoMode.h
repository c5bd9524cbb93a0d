#pragma once

#include <QString>

/// The three ways to play, by the mode text that the launcher configuration carries.
enum class LudoMode { Classic, Dice, Number };

namespace Ludo {

inline LudoMode modeOf(const QString& text) {
    return text == "DICE" ? LudoMode::Dice : text == "NUMBER" ? LudoMode::Number : LudoMode::Classic;
}

inline QString textOf(LudoMode mode) {
    switch (mode) {
    case LudoMode::Dice: return "DICE";
    case LudoMode::Number: return "NUMBER";
    case LudoMode::Classic: break;
    }
    return "CLASSIC";
}

/// How many list values a "NUMBER" match deals to each seat.
constexpr int numberMoves = 24;

} // namespace Ludo
