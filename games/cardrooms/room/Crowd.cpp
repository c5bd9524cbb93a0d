/*
 * Simulates other players' bets with two endless routines, one throwing from random seats and one
 * from the crowd marker. Both read the same `table_`, which must be set before betting starts, and
 * run until StopBet() stops them. Coins already thrown stay on the table.
 */
#include "games/cardrooms/room/Crowd.h"

#include "core/AudioManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "games/cardrooms/room/BetAreas.h"
#include "games/cardrooms/room/ChipRack.h"
#include "games/cardrooms/room/Seats.h"

void Crowd::StartBet() {
    if (active || !table_.coins || table_.areas == 0 || table_.chips.isEmpty())
        return;
    active = true;
    seated_ = throwing(true);
    marker_ = throwing(false);
}

void Crowd::StopBet() {
    if (!active)
        return;
    active = false;
    seated_.stop();
    marker_.stop();
    Log::info("AIBet finished");
    Log::info("OnlineBet finished");
}

Task<> Crowd::throwing(bool seated) {
    Log::info(seated ? "AIBet started" : "OnlineBet started");
    Random& random = *Random::Instance;
    for (;;) {
        // Asked anew for each throw, so a change in the taken seats counts from the next one.
        const int seats = table_.seats ? table_.seats() : 0;
        if (!seated || seats > 0) {
            const int value = random.pick(table_.chips);
            const int area = random.range(0, table_.areas);
            const Place from = seated ? Place{Place::Seat, random.range(0, seats)} : Place{Place::Crowd};
            if (table_.raise)
                table_.raise(area, value);
            table_.coins->throwCoin(value, from, {Place::Area, area});
            if (table_.landed)
                table_.landed();
        }
        // Outside the condition, so that a room without seats still waits here instead of looping
        // without a pause.
        co_await delay(Seconds(random.between(0.2, 0.6)));
    }
}

// The chip values and the number of areas are read once, here. `areas` and `seats` are captured by
// reference and must outlive the throwing.
void Crowd::seatAt(CoinLayer& coins, const ChipRack& chips, BetAreas& areas, const Seats& seats) {
    setTable({.coins = &coins,
              .chips = chips.chipValues(),
              .areas = static_cast<int>(areas.rows.size()),
              .seats = [&seats] { return seats.taken(); },
              .raise = [&areas](int area, int value) { areas.raise(area, value); },
              .landed = [] { AudioManager::Instance->PlayCoinDrop(); }});
    connect(&coins, &CoinLayer::coinsLanded, this, [] { AudioManager::Instance->PlayMultipleCoinDrop(); });
}
