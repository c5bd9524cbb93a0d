// Dragon Tiger: one card each; the higher rank wins, the ace lowest, and equal ranks tie.
import { shuffledDeck, valueOf } from '../lib/cards.mjs';
import { timedRoom } from '../lib/rooms.mjs';

const ODDS = { 0: 2, 1: 2, 2: 9 };
const sideOf = ([dragon, tiger]) =>
  valueOf(dragon) > valueOf(tiger) ? '0' : valueOf(dragon) < valueOf(tiger) ? '1' : '2';

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/dragon_tiger',
    prefix: 'dragon_tiger',
    openSeconds: 15,
    // The end: the banner, the turn, the winner, the turn back and the coins.
    pause: () => 10_000,
    codes: ['0', '1', '2'],
    betPath: 'api/DragonTiger/place_bet',
    resultPath: 'api/DragonTiger/get_result',
    source: 'Dragon Tiger',
    history: 'wallet_history_dragon',
    roundColumn: 'dragon_tiger_id',
    // A scripted outcome names the winner: "0" Dragon, "1" Tiger or "2" a tie.
    deal(round, luck, side) {
      let cards = shuffledDeck(luck).slice(0, 2);
      for (let tries = 0; side !== undefined && sideOf(cards) !== String(side) && tries < 500; tries++)
        cards = shuffledDeck(luck).slice(0, 2);
      round.cards = cards;
      round.winning = sideOf(cards);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS[bet.bet] : 0),
    snapshot: (round, base) => ({ ...base, dragon_bet: 0, tiger_bet: 0, tie_bet: 0 }),
  });
}
