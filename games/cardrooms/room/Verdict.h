#pragma once

#include "games/cardrooms/room/RoomReplies.h"

/// What a get-result reply tells the player. The rooms read code 103 in one of two ways, and word the win
/// in one of two ways; both are data of each room.
struct Verdict {
    enum Kind { Nothing, Won, Lost };
    enum class Settled { LostUnlessPaid, AlwaysLost };

    Kind kind = Nothing;
    /// The toast, or "" for none.
    QString toast;

    static Verdict of(const RoomBetResult& result, Settled settled,
                      const QString& winWords = "congratulation!! You Won ");

    /// Plays the win or the lose sound and shows the toast, as most rooms tell a result.
    void announce() const;
};
