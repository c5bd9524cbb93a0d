// Poker: rooms by blind, each a table of up to nine with computer opponents. A real hand: the blind from
// everyone, two cards each, four rounds of betting around three, one and one middle cards, check, call,
// raise and fold, turn timers, and the pot to the best five of seven at the showdown.
//
// A test scripts the next hand ("poker") with an outcome:
//   { hands: [[2 codes of the first player], [the second's]...], middle: [5 codes],
//     moves: ['call', 'check', 'raise', 'fold' for the computers' turns] }
// The first player is the one who asked for the hand; the others follow in seat order.
import { RANKS, lower, shuffledDeck, suitOf, rankOf } from '../lib/cards.mjs';
import { paise, rupees } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';
import { cardTables } from '../lib/tables.mjs';

const SEATS = 9;
const COMPUTERS = 3;
const TURN = 30; // seconds
const COMPUTER_THINKS = 1_500;
const ROOMS = [
  { city: 'Goa', blind: '5', boot: '500' },
  { city: 'Mumbai', blind: '10', boot: '1500' },
  { city: 'Delhi', blind: '50', boot: '12500' },
  { city: 'Macau', blind: '100', boot: '25000' },
];

const valueOf = (card) => (rankOf(card) === 'a' ? 14 : RANKS.indexOf(rankOf(card)) + 1);

/** The worth of the best five of the cards: the kind first, then the deciding values. */
export function best(cards) {
  let top = 0;
  const pick = (from, chosen) => {
    if (chosen.length === 5) top = Math.max(top, five(chosen));
    else for (let at = from; at < cards.length; at++) pick(at + 1, [...chosen, cards[at]]);
  };
  pick(0, []);
  return top;
}

function five(cards) {
  const values = cards.map(valueOf).sort((a, b) => b - a);
  const flush = cards.every((card) => suitOf(card) === suitOf(cards[0]));
  const unique = [...new Set(values)];
  const wheel = unique.join() === '14,5,4,3,2';
  const straight = unique.length === 5 && (values[0] - values[4] === 4 || wheel);
  const counts = new Map();
  for (const value of values) counts.set(value, (counts.get(value) ?? 0) + 1);
  const groups = [...counts.entries()].sort((a, b) => b[1] - a[1] || b[0] - a[0]);
  const shape = groups.map(([, count]) => count).join('');
  const kind =
    straight && flush
      ? 8
      : shape === '41'
        ? 7
        : shape === '32'
          ? 6
          : flush
            ? 5
            : straight
              ? 4
              : shape === '311'
                ? 3
                : shape === '221'
                  ? 2
                  : shape === '2111'
                    ? 1
                    : 0;
  const order = straight ? [wheel ? 5 : values[0]] : groups.map(([value]) => value);
  return order.reduce((total, value) => total * 16 + value, kind) * 16 ** (5 - order.length);
}

export default function (sandbox) {
  const { api, namespace, clock, ledger, accounts, outcomes, random } = sandbox;
  const room = namespace('/poker');
  const luck = random.fork('poker');
  const seating = cardTables(sandbox, room, 'poker');
  const { tableOf, seated, playerOf, sit, later, trigger, reply, on, seatOf } = seating;
  let nextGame = 1;
  let nextRow = 1;
  // How many computers join the next table that a player opens, for a test: { id, computers }.
  const company = new Map();

  const openTable = (blind) => seating.open(SEATS, { blind });

  function leave(player) {
    seating.leave(player, (table) => {
      if (table.status === 1 && live(table.game).includes(player.id)) fold(table, player.id);
    });
  }

  // A hand

  const live = (state) => state.players.filter((id) => !state.folded.has(id));
  const owed = (state, id) => state.bet - (state.street.get(id) ?? 0);

  function deal(table, first) {
    const players = seating.playersFrom(table, first, table.blind * 2);
    if (players.length < 2) return false;
    const script = outcomes.next('poker') ?? {};
    const deck = shuffledDeck(luck, {
      top: [...(script.hands ?? []).flat(), ...(script.middle ?? [])].map(lower),
    });
    const hands = new Map((script.hands ?? []).map((hand, index) => [players[index], deck.splice(0, 2)]));
    const middle = deck.splice(0, 5);
    for (const id of players) if (!hands.has(id)) hands.set(id, deck.splice(0, 2));
    const state = {
      id: String(nextGame++),
      players,
      hands,
      middle,
      opened: 0,
      folded: new Set(),
      total: new Map(),
      street: new Map(),
      acted: new Set(),
      bet: 0,
      pot: 0,
      log: [],
      turn: 0,
      round: 0,
      moves: [...(script.moves ?? [])],
      winner: '',
    };
    for (const id of players) put(table, state, id, table.blind, 'blind', '0');
    state.street.clear();
    table.game = state;
    table.status = 1;
    trigger(table, state.id);
    startTurn(table);
    return true;
  }

  function put(table, state, id, amount, action, type) {
    if (amount > 0) ledger.debit(playerOf(id), amount, { source: 'Poker', reference: state.id });
    state.pot += amount;
    state.total.set(id, (state.total.get(id) ?? 0) + amount);
    state.street.set(id, (state.street.get(id) ?? 0) + amount);
    state.log.unshift({
      id: String(nextRow++),
      game_id: state.id,
      user_id: id,
      action,
      chaal_type: type,
      round: String(state.round),
      seen: '1',
      amount: rupees(amount),
      left_amount: ledger.wallets(playerOf(id)).wallet,
      points: '0',
      timeout: '0',
      added_date: clock.text(),
      name: playerOf(id).name,
      role: '0',
    });
  }

  const current = (table) => table.game.players[table.game.turn];

  function startTurn(table) {
    const state = table.game;
    state.turnId = (state.turnId ?? 0) + 1;
    const turnId = state.turnId;
    const id = current(table);
    const still = () => table.game === state && state.turnId === turnId && table.status === 1;
    seating.countTurn(table, {
      seconds: TURN,
      event: 'poker_timer',
      still,
      timeOut: () => (owed(state, id) > 0 ? fold(table, id) : move(table, id, '1', 0)),
    });
    if (accounts.isComputer(playerOf(id)))
      later(table, COMPUTER_THINKS, () => still() && computerTurn(table, id));
  }

  function move(table, id, type, amount) {
    const state = table.game;
    if (table.status !== 1 || current(table) !== id) throw new Refusal(406, 'It is not your turn');
    const due = owed(state, id);
    if (type === '1') {
      if (due > 0) throw new Refusal(406, 'You cannot check');
      state.log.unshift({
        ...state.log[0],
        id: String(nextRow++),
        user_id: id,
        action: 'check',
        chaal_type: '1',
        amount: '0.00',
      });
    } else if (type === '2') {
      put(table, state, id, due, 'call', '2');
    } else {
      const raise = Math.max(due + table.blind, amount);
      put(table, state, id, raise, 'raise', '3');
      state.bet = state.street.get(id);
      state.acted.clear();
    }
    state.acted.add(id);
    advance(table);
  }

  function fold(table, id) {
    const state = table.game;
    if (table.status !== 1 || state.folded.has(id)) return;
    state.folded.add(id);
    const wasTurn = current(table) === id;
    if (live(state).length < 2) return finish(table, live(state)[0]);
    if (wasTurn) advance(table);
    else trigger(table);
  }

  function advance(table) {
    const state = table.game;
    const players = live(state);
    if (players.length < 2) return finish(table, players[0]);
    const settled = players.every((id) => state.acted.has(id) && owed(state, id) === 0);
    if (settled) {
      if (state.round === 3)
        return finish(
          table,
          players.reduce((a, b) => (score(state, b) > score(state, a) ? b : a)),
        );
      state.round++;
      state.opened = state.round === 1 ? 3 : state.round + 2;
      state.street.clear();
      state.acted.clear();
      state.bet = 0;
      state.turn = -1;
    }
    do state.turn = (state.turn + 1) % state.players.length;
    while (state.folded.has(current(table)));
    trigger(table);
    startTurn(table);
  }

  const score = (state, id) => best([...state.hands.get(id), ...state.middle]);

  function finish(table, winner) {
    seating.payPot(table, winner, 'Poker');
  }

  function computerTurn(table, id) {
    const state = table.game;
    const planned = state.moves.shift();
    const due = owed(state, id);
    const choice =
      planned ?? (luck.chance(0.08) ? 'fold' : luck.chance(0.12) ? 'raise' : due > 0 ? 'call' : 'check');
    try {
      if (choice === 'fold') return fold(table, id);
      if (choice === 'raise') return move(table, id, '3', due + table.blind * 2);
      return move(table, id, due > 0 ? '2' : '1', 0);
    } catch (error) {
      if (!(error instanceof Refusal)) throw error;
      fold(table, id);
    }
  }

  // What a player sees

  function seatRow(table, seat) {
    if (!seat)
      return {
        id: '0',
        poker_table_id: table.id,
        user_id: '',
        seat_position: 0,
        role: 0,
        name: '',
        wallet: '0',
      };
    return {
      id: String(seat.seat + 1),
      poker_table_id: table.id,
      user_id: seat.player.id,
      seat_position: seat.seat + 1,
      role: 0,
      game_wallet: '0',
      added_date: seat.added,
      updated_date: seat.added,
      isDeleted: '0',
      user_type: seat.player.user_type ?? '0',
      name: seat.player.name,
      mobile: '',
      profile_pic: seat.player.profile_pic ?? '',
      wallet: ledger.wallets(seat.player).wallet,
      master_boot_value: rupees(table.blind),
    };
  }

  function statusOf(table, player) {
    const state = table.game;
    const ended = table.status === 2;
    const users = table.seats.map((seat) => seatRow(table, seat));
    const mine = state?.players.includes(player.id);
    const status = {
      table_users: users,
      table_detail: {
        id: table.id,
        master_table_id: table.id,
        boot_value: rupees(table.blind),
        maximum_blind: '0',
        chaal_limit: '0',
        pot_limit: '0',
        private_table: '0',
        added_date: '',
        updated_date: '',
        isDeleted: '0',
      },
      active_game_id: Number(state?.id ?? 0),
      game_status: state ? table.status : 0,
      table_amount: state && table.status === 1 ? Math.round(owed(state, current(table)) / 100) : 0,
      last_games: [],
      game_log: state?.log ?? [],
      all_users: users
        .filter((user) => user.id !== '0')
        .map((user) => ({ ...user, seat_position: String(user.seat_position), role: '0' })),
      game_users: [],
      chaal: state && table.status === 1 ? current(table) : '',
      middle_card: [],
      game_amount: rupees(state?.pot ?? 0),
      cards: mine
        ? [
            {
              card1: state.hands.get(player.id)[0].toUpperCase(),
              card2: state.hands.get(player.id)[1].toUpperCase(),
            },
          ]
        : [],
      rabbit_cards: [],
      check: state && table.status === 1 && owed(state, current(table)) === 0 ? 1 : 0,
      round: String(state?.round ?? 0),
      game_gifts: [],
      message: 'Success',
      winner_user_id: ended ? state.winner : '',
      code: 200,
    };
    if (!state) return status;
    const reveal = ended && live(state).length > 1;
    status.game_users = state.players.map((id) => ({
      id,
      game_id: state.id,
      user_id: id,
      role: '0',
      card1: reveal && !state.folded.has(id) ? state.hands.get(id)[0].toUpperCase() : '',
      card2: reveal && !state.folded.has(id) ? state.hands.get(id)[1].toUpperCase() : '',
      packed: state.folded.has(id) ? '1' : '0',
      all_in: '0',
      total_amount: rupees(state.total.get(id) ?? 0),
      seen: '1',
      rule: '',
      value: '',
      added_date: '',
      updated_date: '',
      name: playerOf(id).name,
    }));
    // Newest first, as the client expects.
    status.middle_card = state.middle
      .slice(0, ended && reveal ? 5 : state.opened)
      .map((card, index) => ({
        card: card.toUpperCase(),
        round: String(index < 3 ? 1 : index - 1),
        pot_amount: rupees(state.pot),
        added_date: '',
      }))
      .reverse();
    return status;
  }

  // Wiring

  on('table-users', (socket, fields) => {
    const player = accounts.authenticate(fields);
    let table = tableOf(player);
    if (!table) {
      const blind = paise(fields.blind_1 || '5');
      if (ledger.balance(player) < blind * 20) throw new Refusal(406, 'Insufficient Wallet Amount');
      table = openTable(blind);
      sit(table, player);
      seating.seatComputers(table, company.get(player.id) ?? COMPUTERS);
      company.delete(player.id);
    }
    socket.join(table.room);
    reply(socket, 'table-users', {
      message: 'Success',
      table_data: seated(table).map((seat) => seatRow(table, seat)),
      code: 200,
    });
    trigger(table);
  });
  on('start-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    const started = table.status === 1 || deal(table, player.id);
    reply(socket, 'start-game', {
      message: started ? 'Success' : 'Waiting for players',
      code: started ? 200 : 406,
    });
  });
  on('chaal', (socket, fields) => {
    const { player, table } = seatOf(fields);
    move(table, player.id, String(fields.chaal_type), paise(fields.amount || '0'));
    reply(socket, 'chaal', { message: 'Success', code: 200 });
  });
  on('pack-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    fold(table, player.id);
    reply(socket, 'pack-game', { message: 'Success', code: 200 });
  });
  on('leave-table', (socket, fields) => {
    const player = accounts.authenticate(fields);
    leave(player);
    seating.leaveRooms(socket);
    reply(socket, 'leave-table', { message: 'Success', table_data: [], code: 200 });
  });

  sandbox.control('pokerComputers', ({ id, computers }) => {
    const count = Number(computers);
    if (!Number.isInteger(count) || count < 1 || count > SEATS - 1)
      throw new Refusal(406, `From 1 to ${SEATS - 1} computers`);
    company.set(String(id), count);
  });

  api.player('api/poker/status', ({ player, fields }) => {
    const table = seating.tableAt(player, fields.poker_table_id);
    const { message, code, ...status } = statusOf(table, player);
    return status;
  });

  api.player('api/poker/get_table_master', ({ player }) => {
    if (tableOf(player)) return { message: 'You are already on a table', table_data: [], code: 205 };
    return {
      table_data: ROOMS.map((one, index) => ({
        id: String(index + 1),
        boot_value: one.boot,
        city: one.city,
        image: `room-${one.city.toLowerCase()}.png`,
        image_bg: '',
        blind_1: one.blind,
        blind_2: String(Number(one.blind) * 2),
        maximum_blind: '0',
        chaal_limit: '0',
        pot_limit: '0',
        added_date: '',
        updated_date: '',
        isDeleted: '0',
        online_members: String(20 + index * 11),
      })),
    };
  });
}
