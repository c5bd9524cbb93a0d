// The bet history calls. A game appends its rows under the last segment of its call's path:
// `histories.append('wallet_history_dragon', player, { dragon_tiger_id, bet, amount, user_amount, ... })`.
// The store adds `id`, `user_id` and `added_date`; a column that a game leaves out is served as "0".

const SETTLED = ['bet', 'amount', 'winning_amount', 'user_amount', 'comission_amount'];
const POCKETS = ['minus_unutilized_wallet', 'minus_winning_wallet', 'minus_bonus_wallet'];
const SEAT = ['game_id', 'action', 'amount', 'user_amount'];

const gameLog = (columns) => ({ list: 'GameLog', columns, extra: { MinRedeem: '100' } });
const room = (roundColumn, ...more) => gameLog([roundColumn, ...SETTLED, ...more, 'room_id']);

/** Store name: the reply's list, and the columns of its rows. */
const HISTORIES = {
  aviator_myHistory: {
    list: 'game_data',
    columns: ['dragon_tiger_id', 'bet_status', ...SETTLED, 'status'],
    ofPlayer: (player) => ({ name: player.name, avatar: player.profile_pic }),
  },
  teenpatti_gamelog_history: {
    list: 'TeenPattiGameLog',
    columns: ['game_id', 'invest', 'winning_amount', 'admin_commission', 'table_type'],
  },
  wallet_history: room('ander_baher_id'),
  wallet_history_andar_bahar_plus: room('ander_baher_id'),
  wallet_history_car_roulette: room('ander_baher_id'),
  wallet_history_head_tail: room('head_tail_id'),
  wallet_history_seven_up: room('seven_up_id'),
  wallet_history_dragon: room('dragon_tiger_id', ...POCKETS),
  wallet_history_animal_roulette: room('animal_roulette_id', ...POCKETS),
  wallet_history_baccarat: room('baccarat_id', ...POCKETS),
  wallet_history_jackpot: room('baccarat_id', ...POCKETS),
  wallet_history_red_black: room('baccarat_id', ...POCKETS),
  wallet_history_color_prediction: room('color_prediction_id', ...POCKETS),
  wallet_history_roulette: room('roulette_id', ...POCKETS),
  jhandiMunda_gamelog_history: {
    list: 'JhandiMundalog',
    columns: ['jhandi_munda_id', ...SETTLED, ...POCKETS],
  },
  poker_gamelog_history: { list: 'Pokerlog', columns: [...SEAT, 'comission_amount'] },
  rummy_gamelog_history: { list: 'RummyGameLog', columns: [...SEAT, 'comission_amount'] },
  wallet_history_rummy_pool: gameLog([...SEAT, 'winning_amount', 'commission_amount']),
  wallet_history_rummy_deal: gameLog([...SEAT, 'winning_amount', 'commission_amount']),
};

const asText = (row) => Object.fromEntries(Object.entries(row).map(([name, value]) => [name, String(value)]));

export default function ({ api, histories }) {
  for (const [name, { list, columns, extra, ofPlayer }] of Object.entries(HISTORIES)) {
    const blank = Object.fromEntries(columns.map((column) => [column, '0']));
    api.player(`api/User/${name}`, ({ player }) => {
      const rows = histories
        .rows(name, player)
        .map((row) => asText({ ...blank, ...ofPlayer?.(player), ...row }));
      return { [list]: rows, ...extra, ...(rows.length === 0 && { message: 'No Logs', code: 406 }) };
    });
  }
}
