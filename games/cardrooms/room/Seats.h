#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/cardrooms/room/RoomReplies.h"

#include <QImage>

struct BotsUser {
    QString name;
    /// The player's coins, for a room that shows them; "" for one that does not.
    QString coin;
    QImage picture;
    /// Someone sits here; an empty seat shows its place only.
    bool taken = false;
    RECORD(name, coin, picture, taken)
};

/// The simulated players around a room. A picture is fetched when a seat's player changes, not with
/// every snapshot.
class Seats : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    ROWS(BotsUser, rows)

public:
    explicit Seats(int count = 6);

    /// Whether the seats show their players' coins, as some rooms do.
    bool withCoins = false;

    /// Names the players of a snapshot, seat by seat; seats beyond them stay as they are.
    void update(const QList<BotUser>& players);
    /// Shows the seats of the named players as taken, as betting opens.
    void sitDown();
    int taken() const;

private:
    Task<> fetch(int seat, QString avatar);

    QStringList avatars_;
    std::vector<Routine> fetching_;
};
