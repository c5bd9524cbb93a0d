// Andar Bahar: a main card, then cards dealt to Andar and Bahar in turn until one matches its rank.
import { shuffledDeck, rankOf } from '../lib/cards.mjs';
import { timedRoom } from '../lib/rooms.mjs';

const ODDS = { 0: 1.9, 1: 2 }; // Andar receives the first card, so it pays a little less

/** The cards after the main card, up to and including the first of its rank. */
export function dealFrom(deck, main) {
  const dealt = [];
  for (const card of deck) {
    dealt.push(card);
    if (rankOf(card) === rankOf(main)) break;
  }
  return dealt;
}

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/ander_bahar',
    prefix: 'ander_bahar',
    openSeconds: 20,
    // The end: 2 s banner, 0.2 s a card, 3 s of blinking, the coins and 2 s for the history.
    pause: (round) => 9000 + round.cards.length * 200,
    codes: ['0', '1'],
    betPath: 'api/AnderBahar/place_bet',
    resultPath: 'api/AnderBahar/get_result',
    source: 'Andar Bahar',
    history: 'wallet_history',
    roundColumn: 'ander_bahar_id',
    // Its bet history spells the round's column otherwise than the dealt cards do.
    historyColumn: 'ander_baher_id',
    open(round, luck) {
      round.deck = shuffledDeck(luck);
      round.main_card = round.deck.shift();
    },
    // A scripted outcome names the winning side: "0" Andar or "1" Bahar.
    deal(round, luck, side) {
      let dealt = dealFrom(round.deck, round.main_card);
      for (
        let tries = 0;
        side !== undefined && (dealt.length - 1) % 2 !== Number(side) && tries < 200;
        tries++
      )
        dealt = dealFrom(luck.shuffle(round.deck), round.main_card);
      round.cards = dealt;
      round.winning = String((dealt.length - 1) % 2);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS[bet.bet] : 0),
    snapshot: (round, base) => ({ ...base, ander_bet: 0, bahar_bet: 0 }),
  });
}
