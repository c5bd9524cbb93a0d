/*
 * Maps a snapshot's players onto a fixed number of seats. update sets the names and starts the
 * picture fetches, while sitDown marks named seats as taken later, so a seat can have a name
 * before it counts in taken.
 */
#include "games/cardrooms/room/Seats.h"

#include "core/ImageUtil.h"

Seats::Seats(int count) : avatars_(count), fetching_(count) {
    rows.reset(QList<BotsUser>(count));
}

void Seats::update(const QList<BotUser>& players) {
    // With 6 seats and 8 players the last two are left out.
    for (int seat = 0; seat < rows.size() && seat < players.size(); ++seat) {
        const BotUser& player = players[seat];
        const QString coin = withCoins ? player.coin : QString();
        if (rows[seat].name != player.name || rows[seat].coin != coin) {
            rows.edit(seat, [&](BotsUser& row) {
                row.name = player.name;
                row.coin = coin;
            });
        }
        if (avatars_[seat] != player.avatar) {
            // Noted before the picture has come, so the next snapshot with the same avatar starts
            // no second fetch.
            avatars_[seat] = player.avatar;
            fetching_[seat] = fetch(seat, player.avatar);
        }
    }
}

void Seats::sitDown() {
    for (int seat = 0; seat < rows.size(); ++seat) {
        if (!rows[seat].name.isEmpty() && !rows[seat].taken)
            rows.edit(seat, [](BotsUser& row) { row.taken = true; });
    }
}

int Seats::taken() const {
    return static_cast<int>(std::ranges::count_if(rows, [](const BotsUser& row) { return row.taken; }));
}

Task<> Seats::fetch(int seat, QString avatar) {
    const QImage picture = avatar.isEmpty() ? QImage() : co_await ImageUtil::Instance->portrait(avatar);
    rows.edit(seat, [&](BotsUser& row) { row.picture = picture; });
}
