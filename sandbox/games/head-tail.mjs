// Head & Tail: one toss of a coin.
import { timedRoom } from '../lib/rooms.mjs';

const ODDS = 2;

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/head_tail',
    prefix: 'head_tail',
    openSeconds: 15,
    // The end: 2.1 s banner, 3 s toss, 5 s to the result and the coins, and 2 s for the history.
    pause: () => 13_000,
    codes: ['0', '1'],
    betPath: 'api/HeadTail/place_bet',
    resultPath: 'api/HeadTail/get_result',
    source: 'Head & Tail',
    history: 'wallet_history_head_tail',
    roundColumn: 'head_tail_id',
    // A scripted outcome is the side, "0" head or "1" tail; any other text is sent as it is.
    deal(round, luck, side) {
      round.cards = [];
      round.winning = side !== undefined ? String(side) : luck.pick(['0', '1']);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS : 0),
    snapshot: (round, base) => ({
      ...base,
      online_users: [],
      online: 7,
      my_head_bet: '0',
      my_tail_bet: '0',
      head_bet: '0',
      tail_bet: '0',
    }),
  });
}
