// Seven Up Down: two dice; the total is below seven, above it, or seven. It pushes its events unasked.
import { timedRoom } from '../lib/rooms.mjs';

const ODDS = { 0: 2, 1: 2, 2: 5 };
const bandOf = (total) => (total < 7 ? '0' : total > 7 ? '1' : '2');

export default function (sandbox) {
  timedRoom(sandbox, {
    namespace: '/seven_up_down',
    prefix: 'seven_up_down',
    pushes: true,
    openSeconds: 15,
    // The end: the banner, the jar, the band and the coins.
    pause: () => 11_000,
    codes: ['0', '1', '2'],
    betPath: 'api/SevenUp/place_bet',
    resultPath: 'api/SevenUp/get_result',
    source: 'Seven Up Down',
    history: 'wallet_history_seven_up',
    roundColumn: 'seven_up_id',
    // A scripted outcome is the dice total, 2 to 12.
    deal(round, luck, total) {
      const rolled = total !== undefined ? Number(total) : luck.int(1, 6) + luck.int(1, 6);
      round.cards = [String(rolled)];
      round.winning = bandOf(rolled);
    },
    odds: (bet, round) => (bet.bet === round.winning ? ODDS[bet.bet] : 0),
    snapshot: (round, base) => ({ ...base, online_users: [], down_bet: 0, up_bet: 0, tie_bet: 0 }),
  });
}
