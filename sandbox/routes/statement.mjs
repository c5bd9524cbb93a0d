// The wallet statement, the referral earnings and the support tickets.
import { Refusal } from '../lib/refusal.mjs';

const CATEGORIES = ['1', '2', '3'];

export default function ({ api, clock, ledger, accounts, histories, control }) {
  const tickets = [];
  const referrals = [];

  api.player('api/User/getStatement', ({ player }) => ({ statement: ledger.statement(player).reverse() }));

  api.player('api/User/reffer_level', ({ player, fields }) => ({
    refferearnlog: referrals.filter(
      (row) => row.user_id === player.id && row.level === String(fields.level ?? '0'),
    ),
  }));

  api.player('api/User/createTicket', ({ player, fields }) => {
    if (!fields.description?.trim()) throw new Refusal(406, 'Please describe the problem');
    if (!CATEGORIES.includes(fields.category)) throw new Refusal(406, 'Invalid Category');
    tickets.push({
      id: String(tickets.length + 1),
      user_id: player.id,
      description: fields.description.trim(),
      img: '',
      status: '0',
      category: fields.category,
      reply: '',
      added_date: clock.text(),
      updated_date: clock.text(),
      isDeleted: '0',
    });
    return { message: 'Ticket Created Successfully' };
  });

  api.player('api/User/getTickets', ({ player }) => ({
    tickets: tickets.filter((row) => row.user_id === player.id).reverse(),
  }));

  control('tickets', ({ id }) => tickets.filter((row) => row.user_id === id));
  control('answerTicket', ({ ticket, status, reply = '' }) => {
    const row = tickets.find((item) => item.id === String(ticket)) ?? fail(`There is no ticket ${ticket}`);
    Object.assign(row, { status: String(status), reply, updated_date: clock.text() });
    return row;
  });
  /** Many rows of one bet history at once, for a test of long lists. */
  control('fillHistory', ({ id, history, count, row = {} }) => {
    const player = accounts.find({ id }) ?? fail(`There is no player ${id}`);
    for (let index = 0; index < count; index++) histories.append(history, player, row);
  });
  /** A friend who joined with the player's code and earned them coins. */
  control('addReferral', ({ id, name, coin, level = '0' }) => {
    const friend = accounts.create({ name, referred_by: id });
    const row = {
      id: String(referrals.length + 1),
      user_id: id,
      referred_user_id: friend.id,
      coin: String(coin),
      added_date: clock.text(),
      name,
      refer_count: '1',
      level: String(level),
    };
    referrals.push(row);
    return row;
  });
}

function fail(message) {
  throw new Error(message);
}
