// Roulette on "/roulette", for the 3D and the 2D table: 20 s of betting with "roulette_timer" and
// "roulette_status" each second, then a closed round that names its pocket in one snapshot and stays silent
// for 20 s while the tables spin and settle. Bets go to the administration paths; a space takes at most 3000
// a round. A win returns the stake times 36 divided by the pockets the space covers.
//
// Outcome "roulette": the winning pocket as the server writes it, "-1" for 00.
import { paise, rupees, sum } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const BETTING = 20; // seconds
const CLOSED = 20_000; // ms
const HISTORY = 20;
const SPACE_LIMIT = paise(3000);
const RED = [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36];

/** The pockets each code covers; 37 is 00. */
function coverage() {
  const where = (test) => Array.from({ length: 36 }, (_, i) => i + 1).filter(test);
  const covers = new Map([[-1, [37]]]);
  for (let n = 0; n <= 36; n++) covers.set(n, [n]);
  let code = 37;
  for (let dozen = 0; dozen < 3; dozen++)
    covers.set(
      code++,
      where((n) => n > dozen * 12 && n <= dozen * 12 + 12),
    );
  covers.set(
    code++,
    where((n) => n <= 18),
  );
  covers.set(
    code++,
    where((n) => n >= 19),
  );
  covers.set(
    code++,
    where((n) => n % 2 === 0),
  );
  covers.set(
    code++,
    where((n) => n % 2 === 1),
  );
  covers.set(
    code++,
    where((n) => RED.includes(n)),
  );
  covers.set(
    code++,
    where((n) => !RED.includes(n)),
  );
  for (let row = 1; row <= 3; row++)
    covers.set(
      code++,
      where((n) => n % 3 === row % 3),
    );
  for (let low = 1; low <= 34; low += 3) {
    covers.set(code++, [low, low + 1]);
    covers.set(code++, [low + 1, low + 2]);
  }
  for (let n = 1; n <= 3; n++) covers.set(code++, [0, n]);
  for (let n = 1; n <= 33; n++) covers.set(code++, [n, n + 3]);
  covers.set(code++, [0, 1, 2]);
  covers.set(code++, [0, 2, 3]);
  for (const low of [1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 25, 26, 28, 29, 31, 32])
    covers.set(code++, [low, low + 1, low + 3, low + 4]);
  return covers;
}

export default function ({ api, namespace, clock, ledger, outcomes, random }) {
  const room = namespace('/roulette');
  const luck = random.fork('roulette');
  const covers = coverage();
  const settled = new Map(); // round id -> round, for get_result
  const lastBets = new Map(); // player id -> the bets of the last round in which they bet
  const past = []; // newest first
  let round = null;
  let left = 0;
  let nextBetId = 1;

  const pocketText = (pocket) => (pocket === 37 ? '-1' : String(pocket));

  function snapshot() {
    return JSON.stringify({
      bot_user: [],
      message: 'Success',
      game_data: [
        {
          id: String(round.id),
          room_id: '1',
          winning: round.status === '1' ? pocketText(round.pocket) : '',
          status: round.status,
          added_date: clock.text(round.opened),
          time_remaining: left,
          end_datetime: clock.text(round.opened + BETTING * 1000),
          updated_date: clock.text(),
        },
      ],
      game_cards: [],
      online: '0',
      online_users: [],
      last_bet: [],
      last_winning: past.map((entry) => ({ ...entry })),
      code: 200,
    });
  }

  function open(id) {
    round = { id, status: '0', opened: clock.now(), bets: [] };
    left = BETTING;
    tick();
  }

  function tick() {
    room.emit('roulette_timer', String(left));
    room.emit('roulette_status', snapshot());
    left -= 1;
    if (left > 0) clock.after(1000, tick);
    else clock.after(1000, close);
  }

  function draw() {
    const scripted = outcomes.next('roulette');
    if (scripted != null) return scripted === '-1' || scripted === -1 ? 37 : Number(scripted);
    return Math.floor(luck.next() * 38);
  }

  function close() {
    left = 0;
    round.status = '1';
    round.pocket = draw();
    for (const bet of round.bets) {
      const pockets = covers.get(bet.code);
      bet.win = pockets.includes(round.pocket) ? Math.floor((bet.stake * 36) / pockets.length) : 0;
      if (bet.win) ledger.credit(bet.player, bet.win, { source: 'Roulette', reference: round.id });
    }
    for (const player of new Set(round.bets.map((bet) => bet.player)))
      lastBets.set(
        player.id,
        round.bets.filter((bet) => bet.player === player),
      );
    settled.set(String(round.id), round);
    room.emit('roulette_status', snapshot());
    const done = round;
    // The tables are still spinning to this pocket: it joins the history once the round is over.
    clock.after(CLOSED, () => {
      past.unshift({
        id: String(done.id),
        room_id: '1',
        winning: pocketText(done.pocket),
        status: '1',
        end_datetime: clock.text(),
        added_date: clock.text(done.opened),
      });
      past.length = Math.min(past.length, HISTORY);
      open(done.id + 1);
    });
  }

  function openRound(fields) {
    if (!round || round.status !== '0' || String(fields.game_id) !== String(round.id))
      throw new Refusal(402, 'Betting is closed for this round');
    return round;
  }

  function place(player, code, stake) {
    const onSpace = sum(
      round.bets.filter((bet) => bet.player === player && bet.code === code).map((bet) => bet.stake),
    );
    if (onSpace + stake > SPACE_LIMIT)
      throw new Refusal(406, 'Bet more than 3000 cannot be placed on a single number');
    const entry = ledger.debit(player, stake, { source: 'Roulette', reference: round.id });
    const bet = { id: nextBetId++, player, code, stake, entry };
    round.bets.push(bet);
    return bet;
  }

  const betRow = (bet) => ({
    id: String(bet.id),
    roulette_id: String(round.id),
    user_id: bet.player.id,
    bet: String(bet.code),
    amount: rupees(bet.stake),
    winning_amount: '0',
    user_amount: '0',
    comission_amount: '0',
    minus_unutilized_wallet: '0',
    minus_winning_wallet: '0',
    minus_bonus_wallet: '0',
    added_date: clock.text(),
  });

  room.onConnect((socket) => {
    if (!round) return;
    socket.emit('roulette_status', snapshot());
  });

  api.player('api/Roulette/place_bet', ({ player, fields }) => {
    openRound(fields);
    const code = Number(fields.bet);
    if (!/^-?\d{1,3}$/.test(String(fields.bet ?? '')) || !covers.has(code))
      throw new Refusal(406, 'Invalid Bet');
    const stake = paise(fields.amount);
    if (stake < 100) throw new Refusal(406, 'Invalid Amount');
    place(player, code, stake);
    return { message: 'Bet Placed', wallet: ledger.wallets(player).wallet };
  });

  api.player('api/Roulette/cancel_bet', ({ player, fields }) => {
    openRound(fields);
    const mine = round.bets.filter((bet) => bet.player === player);
    if (mine.length === 0) throw new Refusal(406, 'No bet found');
    for (const bet of mine) ledger.refund(bet.entry);
    round.bets = round.bets.filter((bet) => bet.player !== player);
    return { message: 'Bet Cancelled', wallet: ledger.wallets(player).wallet };
  });

  api.player('api/Roulette/repeat_bet', ({ player, fields }) => {
    openRound(fields);
    const previous = lastBets.get(player.id) ?? [];
    if (previous.length === 0) throw new Refusal(406, 'No previous bets');
    const total = sum(previous.map((bet) => bet.stake));
    if (ledger.balance(player) < total) throw new Refusal(406, 'Insufficient Balance');
    const placed = previous.map((bet) => place(player, bet.code, bet.stake));
    return {
      message: 'Bet Placed',
      bet: placed.map(betRow),
      amount: Number(rupees(total)),
      wallet: ledger.wallets(player).wallet,
    };
  });

  api.player('api/roulette/get_result', ({ player, fields }) => {
    const done = settled.get(String(fields.game_id));
    const mine = done ? done.bets.filter((bet) => bet.player === player) : [];
    if (mine.length === 0)
      return { message: 'No bet', code: 101, win_amount: 0, bet_amount: 0, diff_amount: 0 };
    const stake = sum(mine.map((bet) => bet.stake));
    const win = sum(mine.map((bet) => bet.win));
    return {
      message: win > 0 ? 'You won' : 'You lost',
      code: win > 0 ? 102 : 103,
      win_amount: Number(rupees(win)),
      bet_amount: Number(rupees(stake)) | 0,
      diff_amount: Number(rupees(Math.abs(win - stake))),
    };
  });

  open(1);
}
