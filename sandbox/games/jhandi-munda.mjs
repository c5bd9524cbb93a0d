// Jhandi Munda: six dice, each with the six symbols. A symbol that comes up twice or more pays its count
// and the stake back.
import { timedRoom } from '../lib/rooms.mjs';

const SYMBOLS = ['1', '2', '3', '4', '5', '6'];
const DICE = 6;
const countOf = (round, symbol) => round.cards.filter((card) => card === symbol).length;

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/jhandi_munda',
    prefix: 'jhandi_munda',
    openSeconds: 20,
    // The end: 2 s banner, 1 s tumble, 2 s landing, 3.5 s of blinking, the result and 2 s for the history.
    pause: () => 12_000,
    codes: SYMBOLS,
    betPath: 'api/JhandiMunda/place_bet',
    resultPath: 'api/JhandiMunda/get_result',
    source: 'Jhandi Munda',
    history: 'jhandiMunda_gamelog_history',
    roundColumn: 'jhandi_munda_id',
    // A scripted outcome is the symbols of the dice, such as "1,1,3,4,5,6", sent as they are.
    deal(round, luck, scripted) {
      round.cards =
        scripted !== undefined
          ? String(scripted).split(',')
          : Array.from({ length: DICE }, () => luck.pick(SYMBOLS));
      const counts = SYMBOLS.map((symbol) => countOf(round, symbol));
      round.winning = SYMBOLS[counts.indexOf(Math.max(...counts))];
    },
    odds: (bet, round) => {
      const count = countOf(round, bet.bet);
      return count >= 2 ? count + 1 : 0;
    },
    snapshot: (round, base) => ({
      ...base,
      online_users: [],
      heart_amount: 0,
      spade_amount: 0,
      diamond_amount: 0,
      club_amount: 0,
      face_amount: 0,
      flag_amount: 0,
    }),
  });
}
