// Andar Bahar Plus: Andar Bahar with side bets on the card that wins, its rank, colour, suit and group.
import { shuffledDeck, suitOf, valueOf } from '../lib/cards.mjs';
import { timedRoom } from '../lib/rooms.mjs';
import { dealFrom } from './andar-bahar.mjs';

const SUIT_CODES = { rp: '17', bp: '18', rs: '19', bl: '20' };
const rankCode = (card) => String(valueOf(card) === 1 ? 14 : valueOf(card));
const groupCode = (card) => (valueOf(card) <= 6 ? '21' : valueOf(card) === 7 ? '22' : '23');
const ODDS = {
  0: 1.9,
  1: 2,
  15: 1.95,
  16: 1.95,
  17: 3.9,
  18: 3.9,
  19: 3.9,
  20: 3.9,
  21: 2.1,
  22: 12,
  23: 2.1,
};

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/ander_bahar_plus',
    prefix: 'ander_bahar_plus',
    openSeconds: 15,
    // The end: the reel, the two cards and the blinking, 4 s after the close and 4.8 s long.
    pause: () => 11_000,
    codes: Array.from({ length: 24 }, (_, code) => String(code)),
    betPath: 'api/AnderBaharPlus/place_bet',
    resultPath: 'api/AnderBaharPlus/get_result',
    source: 'Andar Bahar Plus',
    history: 'wallet_history_andar_bahar_plus',
    roundColumn: 'ander_baher_plus_id',
    // Its bet history's rows are those of Andar Bahar, which name the round so.
    historyColumn: 'ander_baher_id',
    // A scripted outcome names the winning side, "0" or "1"; the main card is shown once betting closes.
    deal(round, luck, side) {
      const draw = () => {
        const deck = shuffledDeck(luck);
        const main = deck.shift();
        return { main, dealt: dealFrom(deck, main) };
      };
      let hand = draw();
      for (
        let tries = 0;
        side !== undefined && (hand.dealt.length - 1) % 2 !== Number(side) && tries < 200;
        tries++
      )
        hand = draw();
      const winner = hand.dealt.at(-1);
      round.main_card = hand.main;
      round.cards = hand.dealt;
      round.winning = String((hand.dealt.length - 1) % 2);
      round.values = {
        winning_red_black: suitOf(winner).startsWith('r') ? '15' : '16',
        winning_shape: SUIT_CODES[suitOf(winner)],
        winning_ak: rankCode(winner),
        winning_up_down: groupCode(winner),
      };
    },
    odds(bet, round) {
      const won = [round.winning, ...Object.values(round.values)].includes(bet.bet);
      return won ? (ODDS[bet.bet] ?? 12) : 0;
    },
    snapshot(round, base) {
      const values = round.status === '1' ? round.values : {};
      const game = {
        ...base.game_data[0],
        winning_red_black: '',
        winning_shape: '',
        winning_ak: '',
        winning_up_down: '',
        ...values,
      };
      return { ...base, game_data: [game], online_users: [], ander_bet: 0, bahar_bet: 0 };
    },
    lastWinning: (round) => ({ main_card: round.main_card, ...round.values }),
  });
}
