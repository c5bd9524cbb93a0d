#pragma once

#include "uikit/tests/KitFixture.h"

/// A timed room under test: a player with 1000.00 is logged in, the room has started and its link is
/// connected. `timer` and `status` feed it the room's two events.
template <class Room>
struct RoomFixture : KitFixture {
    /// `prefix` names the room's events: "<prefix>_timer" and "<prefix>_status".
    explicit RoomFixture(QString prefix) : prefix(std::move(prefix)) {
        logIn("1000.00");
        room.Start();
        sockets.connect();
    }

    void timer(const QString& seconds) { sockets.receive(prefix + "_timer", seconds); }
    void status(const QString& snapshot) { sockets.receive(prefix + "_status", snapshot); }

    const QString prefix;
    Room room;
};
