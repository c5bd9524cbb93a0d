// Car Roulette: the Animal Roulette ring with eight makes of car. 16 lights, two for each make; the light
// on which the run stops names the winning make.
import { timedRoom } from '../lib/rooms.mjs';

const MAKES = 8;
const ODDS = 8;
/** Light i, counted from 1, belongs to make ((i - 1) mod 8) + 1. */
const makeAt = (stop) => String(((stop - 1) % MAKES) + 1);

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/car_roulette',
    prefix: 'car_roulette',
    openSeconds: 20,
    // The end: 5 s to the blinking, 2 s on, the coins, and 3.5 s to clear the table.
    pause: () => 14_000,
    codes: ['1', '2', '3', '4', '5', '6', '7', '8'],
    betPath: 'api/CarRoulette/place_bet',
    resultPath: 'api/CarRoulette/get_result',
    source: 'Car Roulette',
    history: 'wallet_history_car_roulette',
    roundColumn: 'car_roulette_id',
    // Its bet history's rows are those of Andar Bahar, which name the round so.
    historyColumn: 'ander_baher_id',
    // A scripted outcome is the winning make, "1" to "8", or { winning, stop } to send any stop at all.
    deal(round, luck, scripted) {
      const wanted = scripted instanceof Object ? scripted.winning : scripted;
      const make = wanted !== undefined ? Number(wanted) : luck.int(1, MAKES);
      const stop = scripted instanceof Object ? scripted.stop : make + MAKES * luck.int(0, 1);
      round.cards = [String(stop)];
      round.winning = scripted instanceof Object ? String(wanted) : makeAt(stop);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS : 0),
    snapshot: (round, base) => ({
      ...base,
      online_users: [],
      toyota_amount: 0,
      mahindra_amount: 0,
      audi_amount: 0,
      bmw_amount: 0,
      mercedes_amount: 0,
      porsche_amount: 0,
      lamborghini_amount: 0,
      ferrari_amount: 0,
    }),
  });
}
