// Rummy tournaments: a list in every state, joining with the registration fee, and one live tournament
// that starts shortly after the player joins, plays two rounds of one deal each at a table of computers
// and pays its prizes. The deal winner of the first round goes through to the final.
import { paise } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';
import { json } from '../server/replies.mjs';
import { installRummy } from './rummy/tables.mjs';

const LIVE = 101;
const STARTS_AFTER = 45; // seconds from joining to the first round
const ROUND_GAP = 60; // seconds from the end of a round to the next
const SEATS = 6;
const PRIZES = [
  { from_position: 1, to_position: 1, players: '1', winning_price: '500' },
  { from_position: 2, to_position: 2, players: '1', winning_price: '200' },
  { from_position: 3, to_position: 6, players: '4', winning_price: '25' },
];

// The tournaments that stay as they are. `status` is what every player sees.
const FIXED = [
  { id: 102, name: 'Weekend Mega', fee: 50, prize: 5000, starts: 3 * 3600, status: 1, participants: 212 },
  { id: 103, name: 'High Roller', fee: 5000, prize: 100000, starts: 2 * 3600, status: 0, participants: 18 },
  { id: 104, name: 'Diwali Cup', fee: 20, prize: 1000, starts: -86400, status: 5, participants: 64 },
  {
    id: 105,
    name: 'Monsoon Classic',
    fee: 10,
    prize: 700,
    starts: -7200,
    status: 2,
    participants: 36,
    done: true,
  },
];
const PAST_WINNERS = [
  { user_name: 'Kabir', position: 1, amount: 500 },
  { user_name: 'Meera', position: 2, amount: 200 },
  { user_name: 'Ishaan', position: 3, amount: 25.5 },
];

export default function (sandbox) {
  const { api, clock, ledger, accounts } = sandbox;
  // The live tournament of each player: { start, round, out, nextStart, winners }.
  const runs = new Map();
  const runOf = (player) => runs.get(player.id);

  const dateOf = (time) => {
    const text = clock.text(time);
    const [date, hours] = text.split(' ');
    const [y, m, d] = date.split('-');
    return { date, hours, shownDate: `${d}-${m}-${y}`, shownTime: hours.slice(0, 5) };
  };
  const secondsUntil = (time) => Math.max(0, Math.ceil((time - clock.now()) / 1000));

  const rummy = installRummy(sandbox, {
    game: 'rummy_tournament',
    nsp: '/rummy_tournament',
    status: 'api/rummy-tournament/status',
    // Asked before a table opens: only a player still in the tournament gets one.
    seatsOf(fields) {
      const run = runOf(accounts.authenticate(fields));
      if (!run || String(fields.tournament_id) !== String(LIVE) || run.out || run.round > 2)
        throw new Refusal(406, 'You have no seat in this tournament');
      return SEATS;
    },
    bootOf: () => 0,
    firstWait(table, fields) {
      const run = runOf(accounts.authenticate(fields));
      const wait = Math.max(5, secondsUntil(run.round === 2 ? run.nextStart : run.start));
      // Just after each "rummy_timer" of the wait, so that the round's own countdown is what shows.
      for (let left = wait; left >= 0; left--)
        rummy.later(table, (wait - left) * 1000 + 50, () =>
          rummy.emitTo(table, 'tournament_start_time', String(left)),
        );
      return wait;
    },
    rejoins: (kept, fields) => {
      const run = runOf(accounts.authenticate(fields));
      return Boolean(run) && kept.round === run.round;
    },
    rules: {
      series: true,
      entry(table, seat) {
        if (accounts.isComputer(seat.player)) return;
        table.round = runOf(seat.player).round;
        table.human = seat.player;
      },
      // The final pays the places by score; the first round pays nothing.
      settle(table, game, winner, scores) {
        const money = new Map();
        if (table.round !== 2) return money;
        const order = [...scores].sort(([, a], [, b]) => a - b).map(([id]) => id);
        order.forEach((id, index) => {
          const place = index + 1;
          const prize = PRIZES.find((row) => place >= row.from_position && place <= row.to_position);
          if (!prize) return;
          const amount = paise(prize.winning_price);
          ledger.credit(accounts.find({ id }), amount, { source: 'Rummy Tournament', reference: LIVE });
          money.set(id, amount);
        });
        return money;
      },
      after(table, game) {
        const run = runOf(table.human);
        const order = [...game.result.scores].sort(([, a], [, b]) => a - b).map(([id]) => id);
        // Each round is decided by its one deal; the table holds no next game.
        table.winner = order[0];
        if (table.round === 1) {
          run.out = order[0] !== table.human.id;
          run.round = 2;
          run.nextStart = clock.now() + ROUND_GAP * 1000;
          return;
        }
        run.winners = order.map((id, index) => ({
          id,
          position: index + 1,
          amount: game.result.money.get(id) ?? 0,
        }));
        run.round = 3;
      },
      status(table, status) {
        const final = table.round === 2;
        const finished = table.status === 2;
        status.table_detail = {
          id: Number(table.id),
          tournament_id: LIVE,
          winner_id: finished && final ? Number(table.winner) : 0,
          round: table.round,
          total_deal_round: 1,
          deal_round: table.deals,
          start_seat_no: 1,
          added_date: '',
          updated_date: '',
          isDeleted: 0,
        };
        status.total_round = 2;
        status.round = table.round;
        status.game_start_time = '';
        status.is_round_completed = finished ? '1' : '0';
        status.is_tournament_completed = finished && final ? '1' : '0';
        status.table_winner_id = finished && final ? table.winner : '0';
        const run = runOf(table.human);
        if (finished && !final) {
          status.message = `Round ${table.round} Completed`;
          status.next_round_start_time = dateOf(run.nextStart).shownTime;
        } else {
          status.message = finished ? 'Game Completed' : 'Success';
          status.next_round_start_time = '';
        }
      },
    },
  });

  function liveRow(player) {
    const run = runOf(player);
    const start = run?.start ?? clock.now() + STARTS_AFTER * 1000;
    const when = dateOf(start);
    const row = {
      id: LIVE,
      name: 'Sunday Starter',
      registration_fee: 10,
      winning_amount: 700,
      max_player: 12,
      total_round: 2,
      total_participants: 5 + (run ? 1 : 0),
      is_completed: run?.round === 3 ? 1 : 0,
      tournament_status: 0,
      upcoming_round_time: 0,
      current_round: run?.round ?? 0,
      start_date: when.date,
      start_time: when.hours,
      start_date_format: when.shownDate,
      start_time_format: when.shownTime,
      start_time_in_second: '',
    };
    if (!run) return row;
    if (run.round === 1) {
      row.tournament_status = 2;
      row.start_time_in_second = String(secondsUntil(run.start));
    } else if (run.round === 2) {
      row.tournament_status = run.out ? 1 : 4;
      row.upcoming_round = '2';
      row.upcoming_round_time = secondsUntil(run.nextStart);
    } else {
      row.tournament_status = 2;
    }
    return row;
  }

  function fixedRow(t) {
    const when = dateOf(clock.now() + t.starts * 1000);
    return {
      id: t.id,
      name: t.name,
      registration_fee: t.fee,
      winning_amount: t.prize,
      max_player: 500,
      total_round: 3,
      total_participants: t.participants,
      is_completed: t.done ? 1 : 0,
      tournament_status: t.status,
      upcoming_round_time: 0,
      current_round: 0,
      start_date: when.date,
      start_time: when.hours,
      start_date_format: when.shownDate,
      start_time_format: when.shownTime,
      start_time_in_second: t.starts > 0 && t.status === 1 ? String(t.starts) : '',
    };
  }

  function complete(row) {
    const opens = dateOf(clock.now() - 86400_000);
    return {
      registration_start_date: opens.date,
      registration_start_time: opens.hours,
      is_mega_tournament: row.winning_amount >= 5000 ? 1 : 0,
      participationStatus: row.tournament_status === 0 ? 0 : 1,
      is_full: 0,
      can_register: row.tournament_status === 0 ? 1 : 0,
      registration_start_time_format: opens.shownTime,
      registration_start_date_format: opens.shownDate,
      ...row,
    };
  }

  api.player('api/rummy-tournament', ({ player }) => ({
    tournaments: [liveRow(player), ...FIXED.map(fixedRow)].map(complete),
  }));

  api.open('api/rummy-tournament/info', ({ fields }) => {
    const id = Number(fields.tournament_id);
    const fixed = FIXED.find((t) => t.id === id);
    if (id !== LIVE && !fixed) throw new Refusal(404, 'No such tournament');
    const row = id === LIVE ? liveRow({ id: '' }) : fixedRow(fixed);
    const rounds = Array.from({ length: row.total_round }, (_, index) => ({
      id: index + 1,
      tournament_id: id,
      start_date: row.start_date,
      start_time: dateOf(clock.now() + (index * ROUND_GAP + STARTS_AFTER) * 1000).hours,
      round: index + 1,
      winner_user_count: 1,
      table_players_info: `${SEATS} players`,
      deal_info: '1 deal',
      status: 0,
      added_date: clock.text(),
      updated_date: null,
      isDeleted: 0,
    }));
    return {
      tournament: {
        id,
        registration_start_date: row.start_date,
        registration_start_time: row.start_time,
        start_date: row.start_date,
        start_time: row.start_time,
        registration_fee: row.registration_fee,
        winning_amount: row.winning_amount,
        name: row.name,
        max_player: row.max_player,
        is_mega_tournament: 0,
        is_completed: row.is_completed,
        total_participants: row.total_participants,
        rounds,
        prizes: PRIZES.map((prize, index) => ({
          id: index + 1,
          tournament_id: id,
          given_in_round: row.total_round,
          added_date: clock.text(),
          updated_date: null,
          isDeleted: 0,
          ...prize,
        })),
      },
    };
  });

  api.player('api/rummy-tournament/participate', ({ player, fields }) => {
    const id = Number(fields.tournament_id);
    const fixed = FIXED.find((t) => t.id === id);
    if (id !== LIVE && !fixed) throw new Refusal(404, 'No such tournament');
    if (id === LIVE ? runOf(player) : fixed.status !== 0)
      throw new Refusal(406, 'You have already joined this tournament');
    const fee = id === LIVE ? 10 : fixed.fee;
    ledger.debit(player, paise(String(fee)), { source: 'Rummy Tournament', reference: id });
    if (id === LIVE) runs.set(player.id, { start: clock.now() + STARTS_AFTER * 1000, round: 1, out: false });
    return { message: 'You are Joined this Tournament' };
  });

  // A plain page: the winners are public.
  api.raw('api/rummy-tournament/winners/*', ({ rest }) => {
    const id = Number(rest);
    if (id === LIVE) {
      const run = [...runs.values()].find((kept) => kept.winners);
      const winners = (run?.winners ?? []).map((winner) => ({
        tournament_id: LIVE,
        amount: winner.amount / 100,
        user_id: Number(winner.id) || 0,
        total_points: 0,
        round: 2,
        position: winner.position,
        is_ticket_win: 0,
        user_name: accounts.find({ id: winner.id })?.name ?? '',
        profile_pic: '',
      }));
      return json({ message: 'Success', winners, code: 200 });
    }
    if (!FIXED.some((t) => t.id === id && t.done))
      return json({ message: 'No winners yet', winners: [], code: 404 });
    const winners = PAST_WINNERS.map((winner) => ({
      tournament_id: id,
      user_id: 0,
      total_points: 0,
      round: 3,
      is_ticket_win: 0,
      profile_pic: '',
      ...winner,
    }));
    return json({ message: 'Success', winners, code: 200 });
  });
}
