// Deal rummy: a fixed number of deals at one table; the lowest total takes the pot of entry fees.
import { paise, rupees } from '../lib/money.mjs';
import { installRummy } from './rummy/tables.mjs';

const DEALS = 2;
const TABLES = [
  { id: '21', boot_value: '20.00', online_members: '2' },
  { id: '22', boot_value: '100.00', online_members: '2' },
];

export default function (sandbox) {
  const { api } = sandbox;
  const deal = installRummy(sandbox, {
    game: 'rummy_deal',
    nsp: '/rummy_deal',
    status: 'api/RummyDeal/status',
    seatsOf: (fields) => (fields.no_of_players === '6' ? 6 : 2),
    bootOf: (fields) =>
      paise(TABLES.find((row) => row.id === fields.Id)?.boot_value ?? (fields.boot_value || '0')),
    rules: {
      series: true,
      entry(table, seat, ledger) {
        ledger.debit(seat.player, table.boot, { source: 'Deal Rummy', reference: table.id });
      },
      settle: () => new Map(),
      after(table, game, { ledger, accounts }) {
        if (table.deals < DEALS) return;
        const [winner] = [...table.totals].sort(([, a], [, b]) => a - b)[0];
        table.winner = winner;
        ledger.credit(accounts.find({ id: winner }), table.boot * table.totals.size, {
          source: 'Deal Rummy',
          reference: table.id,
        });
      },
      status(table, status) {
        status.table_winner_id = table.winner;
      },
    },
  });

  api.player('api/RummyDeal/get_table_master', ({ player }) => {
    const table = deal.tableOf(player);
    if (table) {
      return {
        message: 'You are already on a table',
        table_data: [
          {
            id: table.master,
            table_id: table.id,
            user_id: player.id,
            boot_value: rupees(table.boot),
            online_members: String(table.size),
          },
        ],
        code: 205,
      };
    }
    return {
      table_data: TABLES.map((row) => ({
        ...row,
        table_id: '0',
        user_id: '0',
        seat_position: '0',
        total_points: '0',
        card: '',
        card_position: '',
        added_date: '',
        updated_date: '',
        isDeleted: '0',
        name: '',
        mobile: '',
        profile_pic: '',
        wallet: '0',
        user_type: '0',
        fcm: '',
      })),
    };
  });
}
