// The round clock of the timed betting rooms, which every room file in games/ drives with its own deal.
//
// A round is open for `openSeconds`. Each second the room sends its timer text and then its snapshot; on
// the last second it sends "1", deals, pays and sends the finishing snapshot. It is then silent while the
// clients play the round's end, and opens the next round.
import { paise, rupees, sum, times } from './money.mjs';
import { Refusal } from './refusal.mjs';

const HISTORY_KEPT = 20;
const SEATS = 6;
// The simulated players are shown, never paid: they are rows of the snapshot, not accounts.
const BOT_NAMES = [
  'Aarav',
  'Meera',
  'Kabir',
  'Ananya',
  'Rohan',
  'Isha',
  'Vikram',
  'Priya',
  'Arjun',
  'Diya',
  'Farhan',
  'Kavya',
];

/**
 * `game` holds: `namespace`, `prefix` (of the timer and status events), `openSeconds`, `pause(round)` in
 * milliseconds, `codes` (the bet codes), `deal(round, luck, scripted)` which fills the round's `cards`,
 * `winning` and anything else, `odds(bet, round)` (what a stake returns, 0 when it loses), `snapshot(round,
 * base)` for the room's own members, `betPath`, `resultPath`, `source` (for the ledger), `roundColumn` (of
 * the dealt cards), `history` and `historyColumn` (where the bet history keeps the round, as its records
 * name it; `roundColumn` when the two agree), and `pushes` when the room sends to every client unasked.
 */
export function timedRoom(sandbox, game) {
  const { api, namespace, clock, ledger, accounts, outcomes, random, histories } = sandbox;
  const room = namespace(game.namespace);
  const luck = random.fork(game.prefix);
  const listeners = `${game.prefix}:listeners`;
  const first = luck.int(0, BOT_NAMES.length - 1);
  const bots = Array.from({ length: SEATS }, (_, seat) => ({
    id: String(9001 + seat),
    name: BOT_NAMES[(first + seat) % BOT_NAMES.length],
    avatar: accounts.avatars[(first + seat) % Math.max(1, accounts.avatars.length)] ?? '',
    coin: (luck.int(200, 5000) * 10).toFixed(2),
    mobile: `98${String(first * 100 + seat).padStart(8, '0')}`,
    added_date: clock.text(),
  }));
  const past = [];
  const results = new Map(); // round id -> player id -> { bet, win }
  let nextId = 1;
  let round;
  let left = 0;

  const botRow = (bot) => ({
    id: bot.id,
    name: bot.name,
    gender: 'm',
    coin: bot.coin,
    avatar: bot.avatar,
    mobile: bot.mobile,
    added_date: bot.added_date,
    updated_date: bot.added_date,
    isDeleted: '0',
  });

  const snapshot = () =>
    JSON.stringify(
      game.snapshot(round, {
        bot_user: bots.map(botRow),
        message: 'Success',
        game_data: [
          {
            id: String(round.id),
            room_id: '1',
            main_card: round.main_card ?? '',
            winning: round.status === '1' ? round.winning : '',
            status: round.status,
            added_date: clock.text(round.opened),
            time_remaining: left,
            end_datetime: clock.text(round.opened + game.openSeconds * 1000),
            updated_date: clock.text(),
          },
        ],
        game_cards: (round.status === '1' ? round.cards : (round.shown ?? [])).map((card, index) => ({
          id: String(index + 1),
          [game.roundColumn]: String(round.id),
          card,
          added_date: clock.text(),
        })),
        last_bet: [],
        online: String(bots.length + 1),
        last_winning: past,
        code: 200,
      }),
    );

  const send = (event, text) => {
    if (game.pushes) room.emit(event, text);
    else room.io.to(listeners).emit(event, text);
  };

  function open() {
    round = { id: nextId++, status: '0', bets: [], opened: clock.now() };
    game.open?.(round, luck);
    left = game.openSeconds;
  }

  function finish() {
    const scripted = outcomes.next(game.prefix);
    game.deal(round, luck, scripted);
    round.status = '1';
    const settled = new Map();
    for (const bet of round.bets) {
      const win = times(bet.stake, game.odds(bet, round));
      if (win > 0) ledger.credit(bet.player, win, { source: game.source, reference: round.id });
      const mine = settled.get(bet.player.id) ?? { bet: 0, win: 0 };
      settled.set(bet.player.id, { bet: mine.bet + bet.stake, win: mine.win + win });
      bet.row.winning_amount = rupees(win);
      bet.row.user_amount = rupees(win);
    }
    results.set(String(round.id), settled);
    past.unshift({
      id: String(round.id),
      room_id: '1',
      main_card: round.main_card ?? '',
      winning: round.winning,
      status: '1',
      ...game.lastWinning?.(round),
      added_date: clock.text(),
    });
    past.splice(HISTORY_KEPT);
  }

  function tick() {
    if (left > 1) {
      send(`${game.prefix}_timer`, String(left));
      send(`${game.prefix}_status`, snapshot());
      left -= 1;
      clock.after(1000, tick);
      return;
    }
    send(`${game.prefix}_timer`, '1');
    finish();
    send(`${game.prefix}_status`, snapshot());
    clock.after(game.pause(round), () => {
      open();
      tick();
    });
  }

  room.onConnect((socket) => {
    if (game.pushes) socket.join(listeners);
  });
  room.on(`${game.prefix}_timer`, (socket) => socket.join(listeners));

  api.player(game.betPath, ({ player, fields }) => {
    if (!round || round.status !== '0' || fields.game_id !== String(round.id))
      throw new Refusal(406, 'Betting is closed');
    if (!game.codes.includes(String(fields.bet))) throw new Refusal(406, 'Invalid Bet');
    const stake = paise(fields.amount);
    if (stake === 0) throw new Refusal(406, 'Invalid Amount');
    ledger.debit(player, stake, { source: game.source, reference: round.id });
    const row = histories.append(game.history, player, {
      [game.historyColumn ?? game.roundColumn]: String(round.id),
      bet: String(fields.bet),
      amount: rupees(stake),
      winning_amount: '0.00',
      user_amount: '0.00',
      comission_amount: '0.00',
      room_id: '1',
    });
    round.bets.push({ player, stake, bet: String(fields.bet), row });
    return { bet_id: round.bets.length, wallet: ledger.wallets(player).wallet };
  });

  // Answered the same however often it is asked.
  api.player(game.resultPath, ({ player, fields }) => {
    const mine = results.get(String(fields.game_id))?.get(player.id);
    if (!mine) return { message: 'No bet placed', code: 101, win_amount: 0, bet_amount: 0, diff_amount: 0 };
    const amounts = {
      win_amount: mine.win / 100,
      bet_amount: mine.bet / 100,
      diff_amount: Math.abs(mine.win - mine.bet) / 100,
      wallet: ledger.wallets(player).wallet,
    };
    return mine.win > mine.bet
      ? { message: 'You won', code: 102, ...amounts }
      : { message: 'You lost', code: 103, ...amounts };
  });

  open();
  clock.after(1000, tick);
  return { bots, current: () => round, total: (bets) => sum(bets.map((bet) => bet.stake)) };
}
