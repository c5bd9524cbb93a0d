// What the players of a rummy table see: its seats and its status, member by member as the live-table
// server sends them.
import { rupees } from '../../lib/money.mjs';
import { meldOf } from './melds.mjs';

const upper = (card) => card.toUpperCase();

/** A row for each seat, with the player who sits in it. */
export function seatRows(table, ledger) {
  return table.seats.map((seat, index) =>
    seat
      ? {
          id: String(index + 1),
          table_id: table.id,
          user_id: seat.player.id,
          seat_position: String(index + 1),
          added_date: seat.added,
          updated_date: seat.added,
          isDeleted: '0',
          name: seat.player.name,
          mobile: '',
          total_points: String(table.totals.get(seat.player.id) ?? 0),
          profile_pic: seat.player.profile_pic,
          wallet: ledger.wallets(seat.player).wallet,
          user_type: seat.player.user_type,
          no_of_players: String(table.size),
        }
      : { id: String(index + 1), table_id: table.id, user_id: '0', seat_position: String(index + 1) },
  );
}

/**
 * The table as its players see it. Once a game is over, `groupsOf(state, id)` lays out the hand of a player
 * who sent no groups, as a computer would.
 */
export function statusOf(table, { accounts, ledger, rules, groupsOf }) {
  const state = table.game;
  const users = seatRows(table, ledger);
  const gameUsers = (state?.players ?? []).map((id) => {
    const finished = state.result;
    return {
      user_id: id,
      packed: state.packed.has(id) ? '1' : '0',
      name: accounts.find({ id }).name,
      win: finished ? rupees(finished.money.get(id) ?? 0) : '0',
      result: finished ? (finished.winner === id ? '1' : '0') : '',
      score: finished ? String(finished.scores.get(id)) : '0',
      total: String(table.totals.get(id) ?? 0),
      cards: [],
    };
  });
  const status = {
    table_users: users,
    table_detail: {
      id: table.id,
      boot_value: rupees(table.boot),
      no_of_players: String(table.size),
      maximum_blind: '0',
      chaal_limit: '0',
      pot_limit: '0',
      private_value: '0',
      code: '',
      added_date: '',
      updated_date: '',
      isDeleted: '0',
    },
    active_game_id: state?.id ?? '',
    game_status: table.status,
    table_amount: rupees(table.boot * table.seats.filter(Boolean).length),
    points: table.rows,
    game_log: [],
    all_users: users,
    declare: Boolean(state?.declared),
    declare_user_id: state?.declared ?? '',
    game_users: gameUsers,
    chaal: state && table.status === 1 ? state.players[state.turn] : '',
    game_amount: rupees(table.boot * (state?.players.length ?? 0)),
    last_card: state?.lastCard
      ? {
          ...state.lastCard,
          game_id: state.id,
          packed: '0',
          added_date: '',
          updated_date: '',
          isDeleted: '0',
        }
      : {},
    cut_point: 0,
    round: table.deals,
    drop_card: state?.pile.length ? [{ card: upper(state.pile.at(-1)) }] : [],
    joker: state ? upper(state.joker) : '',
    message: 'Success',
    code: 200,
  };
  if (state?.result) {
    status.game_users_cards = state.players.map((id) => ({
      user: {
        ...gameUsers.find((user) => user.user_id === id),
        cards: (state.packed.has(id) ? [] : (state.submitted.get(id) ?? groupsOf(state, id))).map(
          (cards) => ({ card_group: meldOf(cards, state.joker) ? '5' : '0', cards: cards.map(upper) }),
        ),
      },
    }));
    status.winner_user_id = state.result.winner ?? '';
  }
  rules.status?.(table, status);
  return status;
}
