// Animal Roulette: a ring of 24 lights, three for each of eight animals; the light on which the run stops
// names the winning animal.
import { timedRoom } from '../lib/rooms.mjs';

const ANIMALS = 8;
const LIGHTS = 24;
const ODDS = 8;
/** Light i, counted from 1, belongs to animal ((i - 1) mod 8) + 1. */
const animalAt = (stop) => String(((stop - 1) % ANIMALS) + 1);

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/animal_roulette',
    prefix: 'animal_roulette',
    openSeconds: 20,
    // The end: 2 s banner, 1 s pause, a lap and the run to the stop at 0.1 s a light, 0.6 s on the stop,
    // 1.7 s to the result and the coins, and 2 s to clear the table.
    pause: (round) => 9000 + (LIGHTS + round.stop) * 100,
    codes: ['1', '2', '3', '4', '5', '6', '7', '8'],
    betPath: 'api/AnimalRoulette/place_bet',
    resultPath: 'api/AnimalRoulette/get_result',
    source: 'Animal Roulette',
    history: 'wallet_history_animal_roulette',
    roundColumn: 'animal_roulette_id',
    // A scripted outcome is the winning animal, "1" to "8", or { winning, stop } to send any stop at all.
    deal(round, luck, scripted) {
      const wanted = scripted instanceof Object ? scripted.winning : scripted;
      const animal = wanted !== undefined ? Number(wanted) : luck.int(1, ANIMALS);
      const stop = scripted instanceof Object ? scripted.stop : animal + ANIMALS * luck.int(0, 2);
      round.stop = Number.isInteger(stop) && stop >= 1 && stop <= LIGHTS ? stop : 0;
      round.cards = [String(stop)];
      round.winning = scripted instanceof Object ? String(wanted) : animalAt(stop);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS : 0),
    snapshot: (round, base) => ({
      ...base,
      online_users: [],
      tiger_amount: 0,
      snake_amount: 0,
      shark_amount: 0,
      fox_amount: 0,
      cheetah_amount: 0,
      bear_amount: 0,
      whale_amount: 0,
      lion_amount: 0,
    }),
  });
}
