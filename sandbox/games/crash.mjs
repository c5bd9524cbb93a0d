// The crash game on "/aviator": a countdown, a flight whose multiplier climbs in a straight line from 1.00 to
// the crash point, and the crash; then the next round. Bets for the round that flies next are taken at any
// time; a cash-out is checked against this clock, and a bet that has not cashed out by the crash is lost.
//
// Outcome "aviator": the crash multiplier (2.5), or { crash, seconds } to choose the flight's length too.
import { paise, rupees, times } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';

const COUNTDOWN = 10; // seconds, one "aviator_timer" each
const PAUSE = 1000; // ms between the crash and the first second of the next countdown
const HISTORY = 'aviator_myHistory';
const CRASHES_KEPT = 20;

/** A flight of M takes 3 s plus 7 s for each doubling, at most 40 s; 1.00 crashes at once. */
const lengthOf = (crash) => (crash <= 1 ? 0 : Math.min(40, Math.round((3 + 7 * Math.log2(crash)) * 10) / 10));

/** Two decimals, halves to the even neighbour, as the client rounds. */
function round2(value) {
  const hundredths = value * 100;
  const whole = Math.round(hundredths);
  return (Math.abs(hundredths % 1) === 0.5 && whole % 2 ? whole - 1 : whole) / 100;
}

export default function ({ api, namespace, clock, ledger, accounts, histories, outcomes, random, control }) {
  const room = namespace('/aviator');
  const luck = random.fork('aviator');
  const crashes = []; // newest first
  let nextBetId = 1;
  let open = newRound(1); // takes bets
  let flying = null; // in the air, or the last one that was

  function newRound(id) {
    return { id, state: 'open', bets: [] };
  }

  function draw() {
    const scripted = outcomes.next('aviator');
    if (typeof scripted === 'object' && scripted) return { crash: scripted.crash, seconds: scripted.seconds };
    // Most flights end early, a few go far: 1% crash at once.
    const crash = scripted ?? Math.min(100, Math.max(1, Math.floor((99 / (1 - luck.next())) * 0.97) / 100));
    return { crash, seconds: lengthOf(crash) };
  }

  const elapsed = (round) => (clock.now() - round.takeOff) / 1000;
  const multiplierOf = (round) =>
    round2(1 + (round.crash - 1) * Math.min(1, round.seconds ? elapsed(round) / round.seconds : 1));
  const flightRecord = (round, seconds) => ({ time: round.crash, game_id: round.id, sec: seconds });

  function countdown() {
    for (let left = COUNTDOWN; left >= 1; left--)
      clock.after((COUNTDOWN - left) * 1000, () => room.emit('aviator_timer', String(left)));
    clock.after(COUNTDOWN * 1000, takeOff);
  }

  function takeOff() {
    const round = open;
    Object.assign(round, draw(), { state: 'flying', takeOff: clock.now() });
    flying = round;
    for (const bet of round.bets) {
      bet.row = histories.append(HISTORY, bet.player, {
        dragon_tiger_id: String(round.id),
        bet_status: '0',
        amount: rupees(bet.stake),
        status: '0',
      });
      if (bet.cashOutAt && bet.cashOutAt < round.crash) {
        const at = ((bet.cashOutAt - 1) / (round.crash - 1)) * round.seconds * 1000;
        clock.after(Math.ceil(at), () => bet.cashed || cashOut(bet, bet.cashOutAt));
      }
    }
    room.emit('Game', flightRecord(round, round.seconds));
    open = newRound(round.id + 1);
    room.emit('next_game_id', String(open.id));
    clock.after(round.seconds * 1000, () => blast(round));
  }

  const crashRow = (round) => ({
    id: String(round.id),
    aviator_id: String(round.id),
    blast_time: round.crash.toFixed(2),
    added_date: clock.text(round.takeOff + round.seconds * 1000),
  });

  /**
   * A client counts the flight's seconds itself and asks for the crash points at its own crash, which can
   * come a moment before the timer here has run: a journey steps the client's clock first.
   */
  const endedByTheClock = (round) => round?.state === 'flying' && elapsed(round) >= round.seconds - 0.1;

  function blast(round) {
    round.state = 'over';
    room.emit('Blast', round.crash.toFixed(2));
    crashes.unshift(crashRow(round));
    crashes.length = Math.min(crashes.length, CRASHES_KEPT);
    for (const bet of round.bets.filter((bet) => !bet.cashed))
      Object.assign(bet.row, { bet_status: '2', status: '1' });
    clock.after(PAUSE, countdown);
  }

  function place(player, amount, round) {
    if (!/^\d{1,9}$/.test(String(amount ?? '').trim()) || Number(amount) < 1)
      throw new Refusal(406, 'Invalid Amount');
    const stake = paise(amount);
    const entry = ledger.debit(player, stake, { source: 'Aviator', reference: round.id });
    const bet = { id: nextBetId++, player, stake, round, entry };
    round.bets.push(bet);
    return bet;
  }

  function betOf(player, id) {
    const bet = [open, flying]
      .filter(Boolean)
      .flatMap((round) => round.bets)
      .find((bet) => String(bet.id) === String(id) && bet.player === player);
    if (!bet) throw new Refusal(406, 'Bet not found');
    return bet;
  }

  function cashOut(bet, multiplier) {
    const win = times(bet.stake, multiplier);
    ledger.credit(bet.player, win, { source: 'Aviator', reference: bet.round.id });
    bet.cashed = multiplier;
    Object.assign(bet.row, {
      bet: multiplier.toFixed(2),
      bet_status: '1',
      winning_amount: rupees(win),
      user_amount: rupees(win),
      status: '1',
    });
    return win;
  }

  room.on('Game', (socket) => {
    socket.emit('next_game_id', String(open.id));
    if (flying?.state === 'flying')
      socket.emit('Game', flightRecord(flying, Math.max(0, flying.seconds - elapsed(flying))));
  });

  api.player('api/aviator/place_bet', ({ player, fields }) => {
    // A round that has flown takes no more bets; the reply then names no bet.
    if (String(fields.game_id) !== String(open.id)) return { result: { id: 0 } };
    const bet = place(player, fields.amount, open);
    return {
      result: {
        id: bet.id,
        dragon_tiger_id: String(open.id),
        user_id: player.id,
        bet: '0',
        amount: rupees(bet.stake),
        winning_amount: '0',
        user_amount: '0',
        comission_amount: '0',
        added_date: clock.text(),
      },
    };
  });

  api.player('api/aviator/cancelBet', ({ player, fields }) => {
    const bet = betOf(player, fields.bet_id);
    if (bet.round.state !== 'open') throw new Refusal(406, 'The flight has started');
    ledger.refund(bet.entry);
    bet.round.bets.splice(bet.round.bets.indexOf(bet), 1);
    return { data: accounts.row(player) };
  });

  api.player('api/aviator/redeem', ({ player, fields }) => {
    const bet = betOf(player, fields.bet_id);
    if (bet.round.state !== 'flying') throw new Refusal(406, 'The flight is over');
    if (bet.cashed) throw new Refusal(406, 'Already cashed out');
    const multiplier = Number(fields.amount);
    // The client shows the multiplier of its last frame, which can only lag behind this clock.
    if (!Number.isFinite(multiplier) || multiplier < 1 || multiplier > multiplierOf(bet.round) + 0.005)
      throw new Refusal(406, 'Invalid Amount');
    const win = cashOut(bet, multiplier);
    return { data: accounts.row(player), user_winning_amt: Number(rupees(win)), admin_winning_amt: 0 };
  });

  api.player('api/User/aviator_GameHistory', () => {
    // The period is the flight under way or the last one.
    const period = flying ? String(flying.id) : '';
    const rows = histories
      .rows(HISTORY)
      .filter((row) => row.dragon_tiger_id === period)
      .map((row) => {
        const better = accounts.find({ id: row.user_id });
        return {
          bet: '0',
          winning_amount: '0',
          user_amount: '0',
          comission_amount: '0',
          ...row,
          name: better?.name ?? '',
          avatar: better?.profile_pic ?? '',
        };
      });
    return { game_data: rows, ...(rows.length === 0 && { message: 'No Logs', code: 406 }) };
  });

  api.player('api/User/aviatorHistory', () => {
    const rows = endedByTheClock(flying) ? [crashRow(flying), ...crashes] : crashes;
    return { game_data: rows, ...(rows.length === 0 && { message: 'No Logs', code: 406 }) };
  });

  /** Another player's bet in the open round, cashed out by itself at `cashOutAt` if the flight gets there. */
  control('aviatorBet', ({ id, amount, cashOutAt }) => {
    const player = accounts.find({ id }) ?? fail(`There is no player ${id}`);
    const bet = place(player, amount, open);
    bet.cashOutAt = cashOutAt;
    return bet.id;
  });

  countdown();
}

function fail(message) {
  throw new Error(message);
}
