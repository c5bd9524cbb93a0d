// Pool rummy: games at one table until all but one player have passed 100 points; the last one takes
// the pot of entry fees.
import { paise, rupees } from '../lib/money.mjs';
import { installRummy } from './rummy/tables.mjs';

const LIMIT = 100;
const POOLS = [
  { id: '11', boot_value: '10.00' },
  { id: '12', boot_value: '50.00' },
  { id: '13', boot_value: '100.00' },
];

export default function (sandbox) {
  const { api } = sandbox;
  const pool = installRummy(sandbox, {
    game: 'rummy_pool',
    nsp: '/rummy_pool',
    status: 'api/RummyPool/status',
    seatsOf: (fields) => (fields.no_of_players === '2' ? 2 : 6),
    bootOf: (fields) =>
      paise(POOLS.find((row) => row.id === fields.Id)?.boot_value ?? (fields.boot_value || '0')),
    rules: {
      series: true,
      entry(table, seat, ledger) {
        ledger.debit(seat.player, table.boot, { source: 'Pool Rummy', reference: table.id });
      },
      settle: () => new Map(),
      after(table, game, { ledger, accounts }) {
        for (const [id, total] of table.totals) if (total > LIMIT) table.out.add(id);
        const left = [...table.totals.keys()].filter((id) => !table.out.has(id));
        if (left.length <= 1) {
          table.winner = left[0] ?? '0';
          const pot = table.boot * table.totals.size;
          if (left[0])
            ledger.credit(accounts.find({ id: left[0] }), pot, { source: 'Pool Rummy', reference: table.id });
        }
      },
    },
  });

  api.player('api/RummyPool/get_table_master', ({ player, fields }) => {
    const table = pool.tableOf(player);
    if (table) {
      const rows = pool.seatRows(table).filter((row) => row.user_id === player.id);
      return {
        message: 'You are already on a table',
        table_data: rows.map((row) => ({ ...row, id: table.master, boot_value: rupees(table.boot) })),
        no_of_players: String(table.size),
        code: 205,
      };
    }
    return {
      table_data: POOLS.map((row, index) => ({
        ...row,
        pool_point: '101',
        maximum_blind: '0',
        chaal_limit: '0',
        pot_limit: '0',
        winning_amount: rupees(paise(row.boot_value) * Number(fields.no_of_players || 2)),
        name: '',
        founder_id: '0',
        max_player: fields.no_of_players,
        invitation_code: '',
        password: '',
        viewer_status: '0',
        added_date: '',
        updated_date: '',
        isDeleted: '0',
        online_members: String(4 + index * 5),
        no_of_players: fields.no_of_players,
      })),
    };
  });
}
