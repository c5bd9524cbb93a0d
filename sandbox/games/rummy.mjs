// Point rummy: single games at two- and six-seat tables; the losers pay their points to the winner.
import { paise, rupees } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';
import { installRummy } from './rummy/tables.mjs';

const POINT_VALUES = ['0.10', '0.50', '1', '2', '5'];
const FULL_COUNT = 80;

export default function (sandbox) {
  const { api, ledger, accounts } = sandbox;
  const point = installRummy(sandbox, {
    game: 'rummy',
    nsp: '/rummy',
    status: 'api/rummy/status',
    seatsOf: (fields) => (fields.no_of_players === '2' ? 2 : 6),
    bootOf: (fields) => paise(fields.boot_value || '0'),
    rules: {
      // The boot is the full count's worth: a point is a boot's eightieth.
      settle(table, game, winner, scores, { ledger, accounts }) {
        const money = new Map();
        const perPoint = table.boot / FULL_COUNT;
        let pot = 0;
        for (const [id, score] of scores) {
          if (id === winner) continue;
          const player = accounts.find({ id });
          const owed = Math.min(Math.round(score * perPoint), ledger.balance(player));
          if (owed > 0) ledger.debit(player, owed, { source: 'Point Rummy', reference: game.id });
          money.set(id, -owed);
          pot += owed;
        }
        if (winner && pot > 0)
          ledger.credit(accounts.find({ id: winner }), pot, { source: 'Point Rummy', reference: game.id });
        if (winner) money.set(winner, pot);
        return money;
      },
    },
  });

  // Private tables: made with a boot, joined by their code.
  const privateRows = (table) =>
    point
      .seatRows(table)
      .filter((row) => row.user_id !== '0')
      .map((row) => ({ ...row, boot_value: rupees(table.boot) }));
  api.player('api/rummy/get_private_table', ({ player, fields }) => {
    const table = point.openPrivate(player, paise(fields.boot_value ?? ''));
    return {
      message: 'Success',
      table_id: Number(table.id),
      table_data: privateRows(table),
      table_code: table.code,
    };
  });
  api.player('api/rummy/join_table', ({ player, fields }) => {
    const table = point.joinPrivate(player, fields.table_id);
    return { message: 'Success', table_data: privateRows(table) };
  });
  // Another player at a private table, for a test: { id, boot } opens one, { id, code } joins one.
  sandbox.control('rummyPrivate', ({ id, boot, code }) => {
    const player = accounts.find({ id });
    if (code) return point.joinPrivate(player, code).code;
    return point.openPrivate(player, paise(String(boot ?? '80'))).code;
  });

  api.player('api/rummy/get_table_master', ({ player, fields }) => {
    const table = point.tableOf(player);
    if (table) {
      const seat = table.seats.find((row) => row?.player.id === player.id);
      return {
        message: 'You are already on a table',
        table_data: [
          {
            id: table.id,
            no_of_players: String(table.size),
            boot_value: rupees(table.boot),
            seat_position: String(seat.seat + 1),
          },
        ],
        code: 205,
      };
    }
    const seats = fields.no_of_players === '2' ? '2' : '6';
    if (ledger.balance(player) === 0) throw new Refusal(406, 'Please add cash to play');
    const rows = POINT_VALUES.map((value, index) => ({
      id: String(index + 1),
      point_value: value,
      boot_value: rupees(paise(value) * FULL_COUNT),
      added_date: '',
      updated_date: '',
      isDeleted: '0',
      online_members: String(3 + index * 7),
      no_of_players: seats,
    }));
    // A table that is switched off keeps its row with a boot of nothing.
    rows.push({ ...rows[0], id: '9', point_value: '0', boot_value: '0.00', online_members: '0' });
    return { table_data: rows };
  });
}
