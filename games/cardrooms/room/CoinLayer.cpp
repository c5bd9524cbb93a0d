/*
 * Keeps the table's coins as reusable slots in `rows`, where a coin's id is its slot's index, and
 * lists the live ids in `live_` in the order of their throws. Throwing a coin or sending it on
 * only writes a flight's ends, scales and times and raises its serial. The settlement chains such
 * flights, waiting out each before it starts the next.
 */
#include "games/cardrooms/room/CoinLayer.h"

#include "engine/Random.h"

namespace {

int milliseconds(Seconds time) {
    return static_cast<int>(std::chrono::round<std::chrono::milliseconds>(time).count());
}

Place randomPoint(Place place) {
    place.x = Random::Instance->between(0.15, 0.85);
    place.y = Random::Instance->between(0.2, 0.8);
    return place;
}

} // namespace

// The slot is not marked live here, so the caller must fill it before asking for another.
int CoinLayer::freeSlot() {
    for (int slot = 0; slot < rows.size(); ++slot) {
        if (!rows[slot].live)
            return slot;
    }
    rows.append({});
    return rows.size() - 1;
}

Place CoinLayer::placeOf(int id) const {
    const CoinRow& coin = rows[id];
    return {static_cast<Place::Kind>(coin.toKind), coin.toIndex, coin.toX, coin.toY};
}

int CoinLayer::throwCoin(int value, Place from, Place into, Seconds flight, Seconds settle) {
    const int id = freeSlot();
    const Place to = into.kind == Place::Area ? randomPoint(into) : into;
    // The old serial is read before the row is replaced, so a reused slot counts on and its new
    // throw differs from its last flight.
    rows.edit(id, [&](CoinRow& coin) {
        coin = {true,
                value,
                from.kind,
                from.index,
                from.x,
                from.y,
                thrownScale,
                to.kind,
                to.index,
                to.x,
                to.y,
                restingScale,
                milliseconds(flight),
                milliseconds(settle),
                coin.serial + 1};
    });
    live_ += id;
    return id;
}

void CoinLayer::fly(int id, Place to, Seconds flight, double scale) {
    if (!rows.has(id) || !rows[id].live)
        return;
    // This is the end point of the last flight, even if the coin is still on its way there, so a
    // caller that wants no jump waits that flight out.
    const Place from = placeOf(id);
    const Place target = to.kind == Place::Area ? randomPoint(to) : to;
    rows.edit(id, [&](CoinRow& coin) {
        coin.fromKind = from.kind;
        coin.fromIndex = from.index;
        coin.fromX = from.x;
        coin.fromY = from.y;
        coin.fromScale = coin.toScale;
        coin.toKind = target.kind;
        coin.toIndex = target.index;
        coin.toX = target.x;
        coin.toY = target.y;
        coin.toScale = scale;
        coin.flight = milliseconds(flight);
        coin.settle = 0;
        ++coin.serial;
    });
}

void CoinLayer::remove(int id) {
    if (!rows.has(id) || !rows[id].live)
        return;
    rows.edit(id, [](CoinRow& coin) { coin.live = false; });
    live_.removeOne(id);
}

void CoinLayer::clear() {
    for (int id = 0; id < rows.size(); ++id) {
        if (rows[id].live)
            rows.edit(id, [](CoinRow& coin) { coin.live = false; });
    }
    live_.clear();
}

// From 10 coins it takes positions 0, 2 and 4, and stops at i = 3, where 7 are left and 7 / 2
// gives 3. A single coin is not taken.
QList<int> CoinLayer::thinned(int count) {
    QList<int> taken;
    // The original positions of coin i of a list that shrinks by one each time.
    for (int i = 0, left = count; i < left / 2; ++i, --left)
        taken += i + static_cast<int>(taken.size());
    return taken;
}

Task<> CoinLayer::MoveAllCoinsIntoTop(Payout payout, std::function<void()> arrived) {
    // A copy, because remove() shortens `live_` while the positions still count from the full
    // list. Coins thrown during the waits below are not in it and stay on the table.
    QList<int> coins = live_;
    if (payout.thin) {
        const QList<int> taken = thinned(static_cast<int>(coins.size()));
        for (const int at : taken)
            remove(coins[at]);
        coins = live_;
    }
    if (coins.isEmpty())
        co_return;

    const double scale = restingScale;
    for (const int id : coins)
        fly(id, payout.gatherAt, payout.gather, scale);
    co_await delay(payout.gather);
    if (payout.sounds)
        emit coinsLanded();
    for (const int id : coins)
        fly(id, {Place::Area, payout.winningArea}, payout.drop, scale);
    co_await delay(payout.drop);
    if (payout.sounds)
        emit coinsLanded();

    int toPlayer = 0;
    const bool won = payout.playerStaked && payout.playerWon && payout.playerWon();
    // After a win with 14 coins, the first 10 go to the player and the other 4 to random seats, or
    // to the crowd if `seats` is 0.
    for (const int id : coins) {
        if (won && toPlayer < mostToPlayer) {
            ++toPlayer;
            fly(id, {Place::Own}, payout.hand, scale);
        } else if (payout.seats > 0) {
            fly(id, {Place::Seat, Random::Instance->range(0, payout.seats)}, payout.hand, scale);
        } else {
            fly(id, {Place::Crowd}, payout.hand, scale);
        }
    }
    if (toPlayer > 0 && payout.sounds)
        emit coinsLanded();
    co_await delay(payout.hand);
    for (const int id : coins)
        remove(id);
    if (arrived)
        arrived();
}
