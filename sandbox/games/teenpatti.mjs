// Teen Patti: public tables by boot, private tables by code and custom ones, each of five seats with
// computer opponents. A real game: boot, blind and seen stakes, doubling, side shows, the show, a pot
// limit, turn timers, and the pot to the best hand.
//
// A test scripts the next deal of a table ("teenpatti") with an outcome:
//   { hands: [[3 codes of the first player], [the second's]...], answers: ['1' or '0' for each side show
//     that a computer is asked], moves: ['chaal', 'see', 'pack', 'show', 'side' for the computers' turns] }
// The first player is the one who asked for the game; the others follow in seat order.
import { RANKS, lower, shuffledDeck, suitOf, rankOf } from '../lib/cards.mjs';
import { paise, rupees } from '../lib/money.mjs';
import { Refusal } from '../lib/refusal.mjs';
import { cardTables } from '../lib/tables.mjs';

const SEATS = 5;
const TURN = 30; // seconds
const COMPUTERS = 2;
const COMPUTER_THINKS = 1_500;
const PUBLIC_BOOTS = ['1', '5', '10', '50', '100', '500'];
const CHAAL_LIMIT = 128; // boots
const POT_LIMIT = 1024; // boots
const MAX_BLIND = 4;
// 406 is the table's "Insufficient Coins", which sends the player away; a move out of turn is only refused.
const OUT_OF_TURN = 403;

const upper = (card) => card.toUpperCase();

/** A number that orders hands: the kind first (a set is 6), then the cards from the highest. */
export function strength(cards) {
  const values = cards.map((card) => (rankOf(card) === 'a' ? 14 : RANKS.indexOf(rankOf(card)) + 1));
  values.sort((a, b) => b - a);
  const colour = cards.every((card) => suitOf(card) === suitOf(cards[0]));
  const aceLow = values[0] === 14 && values[1] === 3 && values[2] === 2;
  const run = aceLow || (values[0] === values[1] + 1 && values[1] === values[2] + 1);
  // A-2-3 is the second best run, under A-K-Q.
  const order = aceLow ? [13.5, 13.4, 13.3] : values;
  const pairValue = values[0] === values[1] ? values[0] : values[1] === values[2] ? values[1] : 0;
  const kind = values[0] === values[2] ? 6 : run && colour ? 5 : run ? 4 : colour ? 3 : pairValue ? 2 : 1;
  const tie = pairValue && kind === 2 ? [pairValue, pairValue, values.find((v) => v !== pairValue)] : order;
  return tie.reduce((total, value) => total * 16 + value, kind);
}

export default function (sandbox) {
  const { api, namespace, clock, ledger, accounts, outcomes, random } = sandbox;
  const room = namespace('/teenpatti');
  const luck = random.fork('teenpatti');
  const seating = cardTables(sandbox, room, 'teenpatti');
  const { tableOf, seated, playerOf, sit, later, trigger, reply, on, seatOf } = seating;
  let nextGame = 1;
  let nextRow = 1;
  // How many computers join the next public table that a player opens, for a test: { id, computers }.
  const company = new Map();

  function openTable(boot, kind) {
    const table = seating.open(SEATS, { code: '', kind, boot });
    // A private table's code is its id, which the player shares.
    if (kind !== 'public') table.code = table.id;
    return table;
  }

  function leave(player) {
    seating.leave(player, (table) => {
      const state = table.game;
      if (state && table.status === 1 && live(state).includes(player.id)) pack(table, player.id);
    });
  }

  /** A table for the player: the one he sits at, or a new one with computers. */
  function tableFor(player, boot, kind) {
    const table = tableOf(player);
    if (table) return table;
    if (ledger.balance(player) < boot) throw new Refusal(406, 'Insufficient Wallet Amount');
    const fresh = openTable(boot, kind);
    sit(fresh, player);
    if (kind === 'public') {
      seating.seatComputers(fresh, company.get(player.id) ?? COMPUTERS);
      company.delete(player.id);
    }
    return fresh;
  }

  // A game

  const live = (state) => state.players.filter((id) => !state.packed.has(id));
  const stakeOf = (state, id) => state.stake * (state.seen.has(id) ? 2 : 1);

  function deal(table, first) {
    if (table.kind !== 'public' && seated(table).length < 2) seating.seatComputers(table, 1);
    const players = seating.playersFrom(table, first, table.boot);
    if (players.length < 2) return false;
    const script = outcomes.next('teenpatti') ?? {};
    const scripted = (script.hands ?? []).flat().map(lower);
    const deck = shuffledDeck(luck, { top: scripted });
    const hands = new Map(players.map((id) => [id, deck.splice(0, 3)]));
    const state = {
      id: String(nextGame++),
      players,
      hands,
      seen: new Set(),
      packed: new Set(),
      stake: table.boot,
      pot: 0,
      log: [],
      turn: 0,
      slide: null,
      reveal: null,
      answers: [...(script.answers ?? [])],
      moves: [...(script.moves ?? [])],
      winner: '',
      shown: new Set(),
    };
    for (const id of players) {
      ledger.debit(playerOf(id), table.boot, { source: 'Teen Patti', reference: state.id });
      state.pot += table.boot;
      state.log.unshift(row(state, id, 'boot', '0', table.boot));
    }
    table.game = state;
    table.status = 1;
    trigger(table, state.id);
    startTurn(table);
    return true;
  }

  function row(state, id, action, plus, amount) {
    return {
      id: String(nextRow++),
      game_id: state.id,
      user_id: id,
      action,
      plus,
      seen: state.seen.has(id) ? '1' : '0',
      amount: rupees(amount),
      points: '0',
      timeout: '0',
      added_date: clock.text(),
    };
  }

  const current = (table) => table.game.players[table.game.turn];

  function startTurn(table) {
    const state = table.game;
    state.turnId = (state.turnId ?? 0) + 1;
    const turnId = state.turnId;
    const id = current(table);
    const still = () => table.game === state && state.turnId === turnId && table.status === 1;
    seating.countTurn(table, { seconds: TURN, event: 'timer', still, timeOut: () => pack(table, id) });
    if (accounts.isComputer(playerOf(id)))
      later(table, COMPUTER_THINKS, () => still() && computerTurn(table, id));
  }

  function nextTurn(table) {
    const state = table.game;
    if (live(state).length < 2) return finish(table, live(state)[0]);
    if (state.pot >= table.boot * POT_LIMIT) return finish(table, best(state, live(state)));
    do state.turn = (state.turn + 1) % state.players.length;
    while (state.packed.has(current(table)));
    trigger(table);
    startTurn(table);
  }

  function mustHaveTurn(table, id) {
    if (table.status !== 1 || !table.game) throw new Refusal(OUT_OF_TURN, 'No game is running');
    if (current(table) !== id || table.game.slide?.status === '0')
      throw new Refusal(OUT_OF_TURN, 'It is not your turn');
  }

  function pay(table, id, amount, action, plus) {
    const state = table.game;
    ledger.debit(playerOf(id), amount, { source: 'Teen Patti', reference: state.id });
    state.pot += amount;
    state.log.unshift(row(state, id, action, plus, amount));
  }

  function chaal(table, id, plus) {
    mustHaveTurn(table, id);
    const state = table.game;
    const doubled = plus === '1' && state.stake * 2 <= table.boot * CHAAL_LIMIT;
    if (doubled) state.stake *= 2;
    pay(table, id, stakeOf(state, id), 'chaal', doubled ? '1' : '0');
    nextTurn(table);
  }

  function see(table, id) {
    const state = table.game;
    if (table.status !== 1 || !state?.players.includes(id))
      throw new Refusal(OUT_OF_TURN, 'No game is running');
    state.seen.add(id);
    trigger(table);
  }

  function pack(table, id) {
    const state = table.game;
    if (table.status !== 1 || !state || state.packed.has(id)) return;
    state.packed.add(id);
    state.log.unshift(row(state, id, 'pack', '0', 0));
    if (current(table) === id || live(state).length < 2) nextTurn(table);
    else trigger(table);
  }

  function show(table, id) {
    mustHaveTurn(table, id);
    const state = table.game;
    if (live(state).length !== 2) throw new Refusal(OUT_OF_TURN, 'A show needs two players');
    pay(table, id, stakeOf(state, id), 'show', '0');
    const both = live(state);
    both.forEach((player) => state.shown.add(player));
    finish(table, best(state, both));
  }

  const best = (state, ids) =>
    ids.reduce((a, b) => (strength(state.hands.get(b)) > strength(state.hands.get(a)) ? b : a));

  function sideShow(table, id, asked) {
    mustHaveTurn(table, id);
    const state = table.game;
    if (!state.seen.has(id)) throw new Refusal(OUT_OF_TURN, 'See your cards first');
    if (!live(state).includes(asked) || asked === id) throw new Refusal(OUT_OF_TURN, 'No such player');
    pay(table, id, stakeOf(state, id), 'side show', '0');
    const name = playerOf(id).name;
    state.slide = {
      id: String(nextRow++),
      user_id: id,
      prev_id: asked,
      game_id: state.id,
      status: '0',
      name,
    };
    seating.emitTo(table, 'slide-show', 'Success');
    trigger(table);
    state.turnId++; // the turn waits for the answer
    const slideId = state.slide.id;
    if (accounts.isComputer(playerOf(asked))) {
      later(table, COMPUTER_THINKS, () => {
        if (table.game === state && state.slide?.id === slideId)
          answer(table, asked, slideId, state.answers.shift() ?? (luck.chance(0.5) ? '1' : '0'));
      });
    } else {
      later(table, TURN * 1000, () => {
        if (table.game === state && state.slide?.id === slideId && state.slide.status === '0')
          answer(table, asked, slideId, '0');
      });
    }
  }

  function answer(table, id, slideId, type) {
    const state = table.game;
    const slide = state?.slide;
    if (table.status !== 1 || !slide || slide.id !== slideId || slide.prev_id !== id || slide.status !== '0')
      throw new Refusal(OUT_OF_TURN, 'No side show is asked of you');
    slide.status = type === '1' ? '1' : '2';
    if (slide.status === '1') {
      const winner = best(state, [slide.user_id, slide.prev_id]);
      const loser = winner === slide.user_id ? slide.prev_id : slide.user_id;
      state.reveal = [slide.user_id, slide.prev_id];
      state.packed.add(loser);
      state.log.unshift(row(state, loser, 'pack', '0', 0));
    }
    nextTurn(table);
  }

  function finish(table, winner) {
    seating.payPot(table, winner, 'Teen Patti');
  }

  function computerTurn(table, id) {
    const state = table.game;
    const planned = state.moves.shift();
    const move =
      planned ?? (luck.chance(0.1) ? 'pack' : !state.seen.has(id) && luck.chance(0.3) ? 'see' : 'chaal');
    try {
      if (move === 'pack') return pack(table, id);
      if (move === 'show' && live(state).length === 2) return show(table, id);
      if (move === 'side') {
        state.seen.add(id);
        // The player before it, as the client asks.
        const players = live(state);
        const at = players.indexOf(id);
        return sideShow(table, id, players[(at + players.length - 1) % players.length]);
      }
      if (move === 'see') {
        state.seen.add(id);
        state.log.unshift(row(state, id, 'see', '0', 0));
      }
      chaal(table, id, luck.chance(0.15) ? '1' : '0');
    } catch (error) {
      if (!(error instanceof Refusal)) throw error;
      pack(table, id);
    }
  }

  // What a player sees

  function seatRow(table, seat) {
    if (!seat) return { ...emptyRow, table_id: table.id };
    const wallets = ledger.wallets(seat.player);
    return {
      id: String(seat.seat + 1),
      table_id: table.id,
      user_id: seat.player.id,
      seat_position: String(seat.seat + 1),
      added_date: seat.added,
      updated_date: seat.added,
      isDeleted: '0',
      user_type: seat.player.user_type ?? '0',
      name: seat.player.name,
      mobile: '',
      profile_pic: seat.player.profile_pic ?? '',
      wallet: wallets.wallet,
    };
  }
  const emptyRow = { id: '0', user_id: '0', name: '', wallet: '0', user_type: '0', profile_pic: '' };

  function cardsRow(state, id) {
    const [card1, card2, card3] = state.hands.get(id).map(upper);
    return { card1, card2, card3 };
  }

  function statusOf(table, player) {
    const state = table.game;
    const ended = table.status === 2;
    const users = table.seats.map((seat) => seatRow(table, seat));
    const status = {
      table_users: users,
      table_detail: {
        id: table.id,
        boot_value: rupees(table.boot),
        no_of_players: String(SEATS),
        maximum_blind: String(MAX_BLIND),
        chaal_limit: rupees(table.boot * CHAAL_LIMIT),
        pot_limit: rupees(table.boot * POT_LIMIT),
        private_value: table.kind === 'public' ? '0' : '1',
        code: table.code,
        added_date: '',
        updated_date: '',
        isDeleted: '0',
      },
      active_game_id: state?.id ?? '',
      game_status: state ? table.status : 0,
      table_amount: state ? rupees(stakeOf(state, player.id)) : rupees(table.boot),
      game_log: state?.log ?? [],
      all_users: users.filter((user) => user.user_id !== '0'),
      game_users: [],
      // Nobody moves while a side show waits for its answer.
      chaal: state && table.status === 1 && state.slide?.status !== '0' ? current(table) : '',
      game_amount: rupees(state?.pot ?? 0),
      cards: [],
      slide_show: state?.slide ? [state.slide] : [],
      slide_show_from_cards: [],
      slide_show_to_cards: [],
      game_gifts: [],
      message: 'Success',
      winner_user_id: ended ? state.winner : '',
      code: 200,
    };
    if (!state) return status;
    const revealAll = ended && live(state).length > 1;
    status.game_users = state.players.map((id) => {
      const shown = ended && (revealAll ? !state.packed.has(id) : state.shown.has(id) || id === player.id);
      const seen = state.seen.has(id) || shown;
      return {
        id,
        game_id: state.id,
        user_id: id,
        ...(shown ? cardsRow(state, id) : { card1: '', card2: '', card3: '' }),
        packed: state.packed.has(id) ? '1' : '0',
        seen: seen ? '1' : '0',
        added_date: '',
        updated_date: '',
        name: playerOf(id).name,
        mobile: '',
        profile_pic: playerOf(id).profile_pic ?? '',
        wallet: ledger.wallets(playerOf(id)).wallet,
      };
    });
    if (state.seen.has(player.id) && state.players.includes(player.id))
      status.cards = [cardsRow(state, player.id)];
    if (state.reveal?.includes(player.id)) {
      const [from, to] = state.reveal;
      const card = (id) => ({
        id: state.slide.id,
        game_id: state.id,
        user_id: id,
        ...cardsRow(state, id),
        packed: '0',
        seen: '1',
        name: playerOf(id).name,
      });
      status.slide_show_from_cards = [card(from)];
      status.slide_show_to_cards = [card(to)];
    }
    return status;
  }

  // Wiring

  on('get-table', (socket, fields) => {
    const player = accounts.authenticate(fields);
    const table = tableFor(player, paise(fields.boot_value || '10'), 'public');
    socket.join(table.room);
    reply(socket, 'get-table', {
      message: 'Success',
      table_data: table.seats.filter(Boolean).map((seat) => seatRow(table, seat)),
      code: 200,
    });
    trigger(table);
  });
  on('start-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    if (table.status !== 1 && !deal(table, player.id)) {
      if (ledger.balance(player) < table.boot) throw new Refusal(406, 'Insufficient Coins');
      return reply(socket, 'start-game', {
        message: 'Waiting for players',
        game_id: 0,
        table_amount: '0',
        code: 200,
      });
    }
    reply(socket, 'start-game', {
      message: 'Game started',
      game_id: Number(table.game.id),
      table_amount: rupees(table.game.stake),
      code: 409,
    });
  });
  on('chaal', (socket, fields) => {
    const { player, table } = seatOf(fields);
    chaal(table, player.id, fields.plus);
    reply(socket, 'chaal', { message: 'Success', code: 200 });
  });
  on('see-card', (socket, fields) => {
    const { player, table } = seatOf(fields);
    see(table, player.id);
    reply(socket, 'see-card', 'Success');
  });
  on('pack-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    pack(table, player.id);
    reply(socket, 'pack-game', 'Success');
  });
  on('show-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    show(table, player.id);
    reply(socket, 'show-game', 'Success');
  });
  on('slide-show', (socket, fields) => {
    const { player, table } = seatOf(fields);
    sideShow(table, player.id, String(fields.prev_user_id ?? ''));
  });
  on('do-slide-show', (socket, fields) => {
    const { player, table } = seatOf(fields);
    answer(table, player.id, String(fields.slide_id ?? ''), String(fields.type ?? '0'));
    reply(socket, 'do-slide-show', 'Success');
  });
  on('leave-table', (socket, fields) => {
    const player = accounts.authenticate(fields);
    leave(player);
    seating.leaveRooms(socket);
    reply(socket, 'leave-table', { message: 'Success', code: 200 });
  });

  api.player('api/game/status', ({ player, fields }) => {
    const table = seating.tableAt(player, fields.table_id);
    const { message, code, ...status } = statusOf(table, player);
    return status;
  });

  // The lists

  api.player('api/game/get_table_master', ({ player }) => {
    const table = tableOf(player);
    if (table) return { message: 'You are already on a table', table_data: [], code: 205 };
    return {
      table_data: PUBLIC_BOOTS.map((boot, index) => ({
        id: String(index + 1),
        boot_value: boot,
        maximum_blind: String(MAX_BLIND),
        chaal_limit: rupees(paise(boot) * CHAAL_LIMIT),
        pot_limit: rupees(paise(boot) * POT_LIMIT),
        added_date: '',
        updated_date: '',
        isDeleted: '0',
        online_members: String(12 + index * 9),
        min_amount: rupees(paise(boot) * 10),
      })),
    };
  });

  function privateReply(table) {
    return {
      message: 'Success',
      table_id: Number(table.id),
      table_code: table.code,
      table_data: table.seats
        .filter(Boolean)
        .map((seat) => ({ ...seatRow(table, seat), boot_value: rupees(table.boot) })),
    };
  }

  api.player('api/game/get_private_table', ({ player, fields }) =>
    privateReply(tableFor(player, paise(fields.boot_value), 'private')),
  );
  api.player('api/game/get_customise_table', ({ player, fields }) =>
    privateReply(tableFor(player, paise(fields.boot_value), 'custom')),
  );
  api.player('api/game/join_table', ({ player, fields }) => {
    const code = String(fields.table_id ?? '').trim();
    const table = seating.tables.find((one) => one.code !== '' && one.code === code);
    if (!table) throw new Refusal(406, 'Invalid Table Code');
    if (!tableOf(player)) {
      if (ledger.balance(player) < table.boot) throw new Refusal(406, 'Insufficient Wallet Amount');
      sit(table, player);
      trigger(table);
    }
    return { message: 'Success' };
  });

  sandbox.control('teenpattiComputers', ({ id, computers }) => {
    const count = Number(computers);
    if (!Number.isInteger(count) || count < 1 || count > SEATS - 1)
      throw new Refusal(406, `From 1 to ${SEATS - 1} computers`);
    company.set(String(id), count);
  });

  // Another player at a private table, for a test: { id, boot } opens one, { id, code } joins one.
  sandbox.control('teenpattiPrivate', ({ id, boot, code }) => {
    const player = accounts.find({ id });
    if (code) {
      const table = seating.tables.find((one) => one.code === String(code));
      if (!table) throw new Refusal(406, 'Invalid Table Code');
      sit(table, player);
      trigger(table);
      return table.id;
    }
    return tableFor(player, paise(String(boot ?? '10')), 'private').id;
  });
}
