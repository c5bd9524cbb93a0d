// Jackpot Teen Patti: one three-card hand a round; bets are on its type, from a high card to a set.
import { RANKS, rankOf, shuffledDeck, suitOf } from '../lib/cards.mjs';
import { timedRoom } from '../lib/rooms.mjs';

// "1" high card, "2" pair, "3" colour, "4" sequence, "5" pure sequence, "6" set.
const ODDS = { 1: 1.5, 2: 4, 3: 5, 4: 6, 5: 30, 6: 40 };

function handOf(cards) {
  const values = cards.map((card) => RANKS.indexOf(rankOf(card)) + 1).sort((a, b) => a - b);
  const flush = new Set(cards.map(suitOf)).size === 1;
  const run = (values[1] === values[0] + 1 && values[2] === values[1] + 1) || String(values) === '1,12,13';
  const kinds = new Set(values).size;
  if (kinds === 1) return '6';
  if (run && flush) return '5';
  if (run) return '4';
  if (flush) return '3';
  return kinds === 2 ? '2' : '1';
}

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/jackpot',
    prefix: 'jackpot',
    openSeconds: 15,
    // The end: the banner, the turn, the pause, the blinking and the turn back.
    pause: () => 11_000,
    codes: ['1', '2', '3', '4', '5', '6'],
    betPath: 'api/jackpot/place_bet',
    resultPath: 'api/jackpot/get_result',
    source: 'Jackpot',
    history: 'wallet_history_jackpot',
    roundColumn: 'jackpot_id',
    // Its bet history's rows are those of Baccarat, which name the round so.
    historyColumn: 'baccarat_id',
    // A scripted outcome names the hand's type, "1" to "6".
    deal(round, luck, hand) {
      let cards = shuffledDeck(luck).slice(0, 3);
      for (let tries = 0; hand !== undefined && handOf(cards) !== String(hand) && tries < 20_000; tries++)
        cards = shuffledDeck(luck).slice(0, 3);
      round.cards = cards;
      round.winning = handOf(cards);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS[bet.bet] : 0),
    snapshot: (round, base) => ({ ...base, jackpot_amount: '0', big_winner: [] }),
    lastWinning: (round) => ({ card1: round.cards[0], card2: round.cards[1], card3: round.cards[2] }),
  });
}
