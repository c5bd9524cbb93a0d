// Red & Black: two hands of three cards, Red's and Black's; the better hand wins, and its kind, from a pair
// to a set, pays the bonus area of that name.
import { RANKS, rankOf, shuffledDeck, suitOf } from '../lib/cards.mjs';
import { timedRoom } from '../lib/rooms.mjs';

// "1" high card, "2" pair, "3" colour, "4" sequence, "5" pure sequence, "6" set; the bet code of a
// bonus area is its kind plus one.
const COLOUR_ODDS = 2;
const BONUS_ODDS = { 2: 2, 3: 4, 4: 6, 5: 11, 6: 16 };

/** The kind of a hand and its values from the highest, the ace high, for comparing hands. */
function handOf(cards) {
  const values = cards
    .map((card) => RANKS.indexOf(rankOf(card)))
    .map((index) => (index === 0 ? 14 : index + 1));
  values.sort((a, b) => b - a);
  const flush = new Set(cards.map(suitOf)).size === 1;
  const run =
    (values[0] === values[1] + 1 && values[1] === values[2] + 1) || String(values) === String([14, 3, 2]);
  const kinds = new Set(values).size;
  const kind = kinds === 1 ? 6 : run && flush ? 5 : run ? 4 : flush ? 3 : kinds === 2 ? 2 : 1;
  // A pair counts its pair first.
  if (kind === 2 && values[1] === values[2]) values.reverse();
  return { kind, values };
}

const better = (a, b) => {
  if (a.kind !== b.kind) return a.kind - b.kind;
  for (let i = 0; i < 3; i++) if (a.values[i] !== b.values[i]) return a.values[i] - b.values[i];
  return 0;
};

function judge(cards) {
  const red = handOf(cards.slice(0, 3));
  const black = handOf(cards.slice(3, 6));
  const order = better(red, black);
  if (order === 0) return undefined;
  const winner = order > 0 ? red : black;
  return { winning: order > 0 ? '1' : '2', rule: String(winner.kind) };
}

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/red_black',
    prefix: 'red_black',
    openSeconds: 20,
    // The end: 2 s banner, the turn, 2.5 s, 3.5 s of blinking, the turn back, the coins and 2 s.
    pause: () => 12_000,
    codes: ['1', '2', '3', '4', '5', '6', '7'],
    betPath: 'api/RedBlack/place_bet',
    resultPath: 'api/RedBlack/get_result',
    source: 'Red & Black',
    history: 'wallet_history_red_black',
    roundColumn: 'red_black_id',
    // Its bet history's rows are those of Baccarat, which name the round so.
    historyColumn: 'baccarat_id',
    // A scripted outcome is the winner, "1" red or "2" black, or { winning, rule } for its kind as well;
    // { cards } sends those cards and whatever they make, as they are.
    deal(round, luck, scripted) {
      const wanted = scripted instanceof Object ? scripted : { winning: scripted };
      if (wanted.cards) {
        round.cards = wanted.cards;
        Object.assign(round, { winning: '1', rule: '1' }, wanted.winning && wanted);
        return;
      }
      for (let tries = 0; tries < 50_000; tries++) {
        const cards = shuffledDeck(luck).slice(0, 6);
        const verdict = judge(cards);
        if (!verdict) continue;
        if (wanted.winning !== undefined && verdict.winning !== String(wanted.winning)) continue;
        if (wanted.rule !== undefined && verdict.rule !== String(wanted.rule)) continue;
        round.cards = cards;
        Object.assign(round, verdict);
        return;
      }
      throw new Error(`No deal makes ${JSON.stringify(scripted)}`);
    },
    odds: (bet, round) => {
      if (bet.bet === '1' || bet.bet === '2') return bet.bet === round.winning ? COLOUR_ODDS : 0;
      return Number(bet.bet) - 1 === Number(round.rule) ? BONUS_ODDS[round.rule] : 0;
    },
    snapshot: (round, base) => ({
      ...base,
      game_data: base.game_data.map((row) => ({
        ...row,
        winning_rule: round.status === '1' ? round.rule : '',
      })),
      online_users: [],
      red_amount: 0,
      black_amount: 0,
      pair_amount: 0,
      color_amount: 0,
      sequence_amount: 0,
      pure_sequence_amount: 0,
      set_amount: 0,
    }),
    lastWinning: (round) => ({ winning_rule: round.rule }),
  });
}
