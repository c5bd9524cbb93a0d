// The rummy tables of the live-table server: seats, a real two-deck game with a wild joker and two
// printed ones, turn timers, the server's own check of declarations, scores, and computer opponents. The
// point, pool and deal tables differ only in how the money moves and when a series ends (see `rules`).
//
// A test scripts the next deal of a game ("rummy", "rummy_pool" or "rummy_deal") with an outcome:
//   { hands: [[13 codes of the first seat], [the second's]...], deck: [the first cards drawn],
//     joker: 'rs3', pile: 'bl9', computerDeclares: [the turn from which each computer may declare] }
// Seats without a scripted hand, and the rest of the deck, are dealt from two shuffled decks.
import { lower, shuffledDeck } from '../../lib/cards.mjs';
import { rupees } from '../../lib/money.mjs';
import { Refusal } from '../../lib/refusal.mjs';
import { cardTables } from '../../lib/tables.mjs';
import { greedyGroups, isJoker, isPrinted, pointsOf, scoreOf, winningLayout, wins } from './melds.mjs';
import { seatRows, statusOf } from './status.mjs';

const TURN = 30; // seconds
const GRACE = 3_000; // for a discard that the client sends once its turn has run out
const FIRST_WAIT = 5; // seconds before the first game of a table
const NEXT_WAIT = 5; // seconds of "rummy_timer" before each later game
const RESULT_HOLD = 20_000; // the longest a finished game waits for its players' "start-game"
const COMPUTER_THINKS = 1_500;
const FULL_COUNT = 80;
const LUCKY_DEALS = 0.2; // of the deals that no test has scripted

const upper = (card) => card.toUpperCase();
const outcomeIsEmpty = (script) => Object.keys(script).length === 0;

/** `variant`: { game, nsp, status, seatsOf(fields), bootOf(fields), rules }. */
export function installRummy(sandbox, variant) {
  const { api, namespace, ledger, accounts, outcomes, random } = sandbox;
  const room = namespace(variant.nsp);
  const luck = random.fork(variant.game);
  const seating = cardTables(sandbox, room, variant.game);
  const { tables, tableOf, seated, humans, later, emitTo, trigger, reply, on, seatOf } = seating;
  let nextGame = 1;
  let nextRow = 1;

  const timer = (table, seconds) => emitTo(table, 'rummy_timer', String(seconds));

  // Joining and leaving

  function join(socket, fields) {
    const player = accounts.authenticate(fields);
    let table = tableOf(player);
    // A variant whose tables end (a tournament's rounds) seats the player afresh at the next one.
    if (table && variant.rejoins && !variant.rejoins(table, fields)) {
      leave(player);
      table = null;
    }
    if (!table) {
      const size = variant.seatsOf(fields);
      const boot = variant.bootOf(fields);
      if (ledger.balance(player) < boot) throw new Refusal(406, 'Insufficient Wallet Amount');
      table = openTable(size, boot, fields);
      sit(table, player);
      for (const computer of accounts.computers(size === 2 ? 1 : 3)) sit(table, computer);
      if (variant.rules.entry) for (const seat of seated(table)) variant.rules.entry(table, seat, ledger);
      socket.join(table.room);
      countdown(table, variant.firstWait?.(table, fields) ?? FIRST_WAIT);
    }
    socket.join(table.room);
    socket.data.player = player;
    return { table, reply: { message: 'Success', table_data: seatRows(table, ledger), code: 200 } };
  }

  // A private table: its maker sits alone until a friend comes in by its code, and the first game counts
  // down once two sit. Its code is its id, which no public join can reach.
  function openPrivate(player, boot, size = 6) {
    if (tableOf(player)) throw new Refusal(409, 'You are already on a table');
    if (boot <= 0) throw new Refusal(409, 'Invalid Amount');
    if (ledger.balance(player) < boot) throw new Refusal(409, 'Insufficient Wallet Amount');
    const table = openTable(size, boot, {});
    table.code = table.id;
    sit(table, player);
    return table;
  }

  // 406 means that he already sits at this table, which then opens again.
  function joinPrivate(player, code) {
    const table = tables.find((one) => one.code && one.code === String(code ?? '').trim());
    if (!table) throw new Refusal(404, 'Invalid Table Code');
    const at = tableOf(player);
    if (at === table) throw new Refusal(406, 'You are already on this table');
    if (at) throw new Refusal(409, 'You are already on a table');
    if (!table.seats.includes(null)) throw new Refusal(403, 'The table is full');
    if (ledger.balance(player) < table.boot) throw new Refusal(409, 'Insufficient Wallet Amount');
    sit(table, player);
    if (!table.counting && seated(table).length >= 2) {
      table.counting = true;
      countdown(table, FIRST_WAIT);
    } else trigger(table);
    return table;
  }

  function openTable(size, boot, fields) {
    return seating.open(size, {
      master: String(fields.Id ?? ''),
      size,
      boot,
      rows: [], // points rows of the finished games
      totals: new Map(),
      out: new Set(), // eliminated from a series
      winner: '0',
      deals: 0,
      wants: new Set(), // who has asked for the next game
      code: '', // a private table's code
      counting: false, // a private table's first countdown has begun
    });
  }

  function sit(table, player) {
    seating.sit(table, player);
    table.totals.set(player.id, 0);
  }

  function leave(player) {
    seating.leave(player, (table) => {
      const game = table.game;
      if (game && table.status === 1 && game.players.includes(player.id) && !game.packed.has(player.id))
        pack(table, player.id, FULL_COUNT);
    });
  }

  // Between games

  function countdown(table, seconds) {
    table.status = 0;
    table.game = null;
    table.wants.clear();
    trigger(table);
    for (let left = seconds; left > 0; left--)
      later(table, (seconds - left) * 1000, () => timer(table, left));
    later(table, seconds * 1000, () => deal(table));
  }

  function deal(table) {
    const players = seated(table)
      .filter((seat) => !table.out.has(seat.player.id))
      .map((seat) => seat.player.id);
    if (players.length < 2) return;
    const script = outcomes.next(variant.game) ?? {};
    const scripted = (script.hands ?? []).flat().map(lower);
    const top = [...scripted, ...(script.deck ?? []).map(lower)];
    const deck = shuffledDeck(luck, { packs: 2, jokers: ['jkr1', 'jkr2'], top: [] });
    for (const card of [...top, lower(script.joker ?? ''), lower(script.pile ?? '')].filter(Boolean)) {
      if (!deck.includes(card)) throw new Error(`The two decks have no ${card} left`);
      deck.splice(deck.indexOf(card), 1);
    }
    const hands = new Map();
    // Now and then, when nothing is scripted, a computer is dealt a hand that it can declare.
    const lucky = outcomeIsEmpty(script) && luck.chance(LUCKY_DEALS) ? luck.pick(players.slice(1)) : null;
    players.forEach((id, index) => {
      const given = (script.hands ?? [])[index]?.map(lower) ?? (id === lucky ? winningFrom(deck) : null);
      hands.set(id, given ?? deck.splice(0, 13));
    });
    deck.unshift(...(script.deck ?? []).map(lower));
    let joker = lower(script.joker ?? '');
    while (!joker || isPrinted(joker)) joker = deck.splice(luck.int(10, deck.length - 1), 1)[0];
    const pile = [lower(script.pile ?? '') || deck.shift()];
    table.game = {
      id: String(nextGame++),
      players,
      hands,
      deck,
      pile,
      joker,
      turn: 0,
      drawn: new Map(),
      packed: new Map(), // id -> score
      moved: new Set(), // has drawn at least once
      declared: null,
      submitted: new Map(),
      lastCard: null,
      owed: null, // a discard still owed after a turn ran out
      computerDeclares: new Map(
        players
          .filter((id) => accounts.isComputer(accounts.find({ id })))
          .map((id, index) => [
            id,
            script.computerDeclares?.[index] ?? (id === lucky ? luck.int(4, 9) : null),
          ]),
      ),
      turns: 0,
      result: null,
    };
    table.status = 1;
    table.deals++;
    trigger(table, table.game.id);
    startTurn(table);
  }

  /** Two runs and two sets taken from the deck, or null when the deck lacks a card for them. */
  function winningFrom(deck) {
    const suits = ['rp', 'bl', 'rs', 'bp'];
    const ranks = ['a', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k'];
    const [first, second] = luck.shuffle(suits);
    const run = (suit, start, length) => ranks.slice(start, start + length).map((rank) => suit + rank);
    const set = (rank) =>
      luck
        .shuffle(suits)
        .slice(0, 3)
        .map((suit) => suit + rank);
    const [low, high] = [luck.int(0, 4), luck.int(6, 10)];
    const inRuns = (index) => (index >= low && index < low + 4) || (index >= high && index < high + 3);
    const [one, two] = luck.shuffle(ranks.filter((_, index) => !inRuns(index))).slice(0, 2);
    const hand = [...run(first, low, 4), ...run(second, high, 3), ...set(one), ...set(two)];
    const taken = [];
    for (const card of hand) {
      const at = deck.indexOf(card);
      if (at < 0) {
        deck.push(...taken);
        return null;
      }
      taken.push(...deck.splice(at, 1));
    }
    return taken;
  }

  // Turns

  const game = (table) => table.game;
  const current = (table) => game(table).players[game(table).turn];

  function startTurn(table) {
    const state = game(table);
    const id = current(table);
    state.turns++;
    state.turnId = (state.turnId ?? 0) + 1;
    const turnId = state.turnId;
    seating.countTurn(table, {
      seconds: TURN,
      event: 'rummy_timer',
      still: () => state.turnId === turnId && table.game === state && table.status === 1 && !state.declared,
      timeOut: () => timeOut(table, id),
    });
    if (accounts.isComputer(accounts.find({ id })))
      later(table, COMPUTER_THINKS, () => computerTurn(table, id, turnId));
  }

  function nextTurn(table) {
    const state = game(table);
    const playing = state.players.filter((id) => !state.packed.has(id));
    if (playing.length < 2) return finish(table, playing[0]);
    do state.turn = (state.turn + 1) % state.players.length;
    while (state.packed.has(current(table)));
    state.turnId++;
    trigger(table);
    startTurn(table);
  }

  function timeOut(table, id) {
    const state = game(table);
    const hand = state.hands.get(id);
    if (hand.length === 14) {
      // The client sends the drawn card itself when it sees the turn pass; the server waits a moment.
      const owed = { id, card: state.drawn.get(id) };
      state.owed = owed;
      later(table, GRACE, () => {
        if (state.owed === owed && hand.length === 14) discard(table, id, owed.card);
        if (state.owed === owed) state.owed = null;
      });
    }
    nextTurn(table);
  }

  function draw(table, id, fromPile) {
    const state = game(table);
    if (table.status !== 1 || current(table) !== id || state.declared)
      throw new Refusal(406, 'Please Wait For Your Chaal');
    const hand = state.hands.get(id);
    if (hand.length !== 13) throw new Refusal(406, 'You already have 14 cards');
    // The open pile is empty from a pick until the next discard.
    const empty = new Refusal(406, 'There is no card to pick');
    if (fromPile && state.pile.length === 0) throw empty;
    if (fromPile && isJoker(state.pile.at(-1), state.joker))
      throw new Refusal(406, 'You cannot pick joker card');
    if (!fromPile && state.deck.length === 0)
      state.deck.push(...luck.shuffle(state.pile.splice(0, state.pile.length - 1)));
    if (!fromPile && state.deck.length === 0) throw empty;
    const card = fromPile ? state.pile.pop() : state.deck.shift();
    hand.push(card);
    state.drawn.set(id, card);
    state.moved.add(id);
    state.lastCard = { id: String(nextRow++), user_id: id, card, is_drop_card: fromPile ? '1' : '0' };
    trigger(table);
    return card;
  }

  function discard(table, id, card) {
    const state = game(table);
    const hand = state.hands.get(id);
    const at = hand.indexOf(lower(card));
    if (table.status !== 1 || hand.length !== 14 || at < 0)
      throw new Refusal(406, 'You cannot discard this card');
    const wasTurn = current(table) === id;
    hand.splice(at, 1);
    state.pile.push(lower(card));
    if (state.owed?.id === id) state.owed = null;
    if (wasTurn && !state.declared) nextTurn(table);
    else trigger(table);
  }

  function pack(table, id, score) {
    const state = game(table);
    if (state.packed.has(id)) return;
    state.packed.set(id, score);
    const playing = state.players.filter((player) => !state.packed.has(player));
    if (playing.length < 2) return finish(table, playing[0]);
    if (current(table) === id) nextTurn(table);
    else trigger(table);
  }

  // Declarations

  function groupsIn(json) {
    let groups;
    try {
      groups = JSON.parse(json ?? '[]');
    } catch {
      throw new Refusal(406, 'Invalid hand');
    }
    if (!Array.isArray(groups)) throw new Refusal(406, 'Invalid hand');
    return groups.map((group) => (Array.isArray(group?.cards) ? group.cards.map(lower) : []));
  }

  /** The groups as sent, if they are the player's own cards; otherwise the hand as one loose group. */
  function ownGroups(hand, groups) {
    const left = [...hand];
    for (const card of groups.flat()) {
      const at = left.indexOf(card);
      if (at < 0) return [hand];
      left.splice(at, 1);
    }
    return left.length ? [...groups, left] : groups;
  }

  function declare(table, id, json, claimedValid) {
    const state = game(table);
    if (table.status !== 1 || state.declared || state.packed.has(id))
      throw new Refusal(406, 'Cannot declare now');
    const hand = state.hands.get(id);
    const groups = ownGroups(hand, groupsIn(json));
    if (claimedValid && hand.length === 13 && wins(groups, state.joker)) {
      state.declared = id;
      state.submitted.set(id, groups);
      for (const other of state.players) {
        if (other === id || state.packed.has(other)) continue;
        if (accounts.isComputer(accounts.find({ id: other })))
          state.submitted.set(other, computerGroups(state, other));
      }
      trigger(table);
      later(table, TURN * 1000, () => {
        if (table.game === state && table.status === 1) finish(table, id);
      });
      return maybeFinish(table);
    }
    // A wrong declaration costs the full count, and play goes on without that player.
    pack(table, id, FULL_COUNT);
  }

  function submit(table, id, json) {
    const state = game(table);
    if (!state?.declared || state.submitted.has(id)) throw new Refusal(406, 'Nothing to declare back');
    state.submitted.set(id, ownGroups(state.hands.get(id), groupsIn(json)));
    maybeFinish(table);
  }

  function maybeFinish(table) {
    const state = game(table);
    const waiting = state.players.filter((id) => !state.packed.has(id) && !state.submitted.has(id));
    if (waiting.length === 0) finish(table, state.declared);
    else trigger(table);
  }

  // The end of a game

  function finish(table, winner) {
    const state = game(table);
    if (!state || table.status !== 1) return;
    table.status = 2;
    const scores = new Map();
    for (const id of state.players) {
      if (id === winner) scores.set(id, 0);
      else if (state.packed.has(id)) scores.set(id, state.packed.get(id));
      else scores.set(id, scoreOf(state.submitted.get(id) ?? computerGroups(state, id), state.joker));
    }
    const money = variant.rules.settle(table, state, winner, scores, { ledger, accounts, boot: table.boot });
    for (const id of state.players) {
      table.totals.set(id, (table.totals.get(id) ?? 0) + scores.get(id));
      table.rows.push({
        game_id: state.id,
        user_id: id,
        points: String(scores.get(id)),
        total_points: String(table.totals.get(id)),
        name: accounts.find({ id }).name,
      });
    }
    state.result = { winner, scores, money };
    variant.rules.after?.(table, state, { ledger, accounts });
    trigger(table);
    if (table.winner !== '0' && variant.rules.series) return;
    later(table, RESULT_HOLD, () => {
      if (table.game === state && table.status === 2) countdown(table, NEXT_WAIT);
    });
  }

  function wantNext(table, id) {
    if (table.status !== 2 || (table.winner !== '0' && variant.rules.series)) return;
    table.wants.add(id);
    if (humans(table).every((seat) => table.wants.has(seat.player.id) || table.out.has(seat.player.id)))
      countdown(table, NEXT_WAIT);
  }

  // Computers

  function computerGroups(state, id) {
    const hand = state.hands.get(id);
    const layout = hand.length === 13 ? winningLayout(hand, state.joker) : null;
    if (layout) return layout;
    const { melds, loose } = greedyGroups(hand, state.joker);
    return [...melds, loose];
  }

  function computerTurn(table, id, turnId) {
    const state = game(table);
    if (table.game !== state || state.turnId !== turnId || table.status !== 1 || state.declared) return;
    const hand = state.hands.get(id);
    if (hand.length === 13) draw(table, id, false);
    later(table, COMPUTER_THINKS, () => {
      if (table.game !== state || state.turnId !== turnId || table.status !== 1 || state.declared) return;
      const plan = state.computerDeclares.get(id);
      // A computer declares when its cards allow and, for a scripted one, once its turn has come round.
      for (const card of [state.drawn.get(id), ...hand]) {
        const rest = [...hand];
        rest.splice(rest.indexOf(card), 1);
        const layout = winningLayout(rest, state.joker);
        if (layout && (plan === null || state.turns >= plan)) {
          hand.splice(hand.indexOf(card), 1);
          state.pile.push(card);
          return declare(table, id, JSON.stringify(layout.map((cards) => ({ cards }))), true);
        }
      }
      // One that waits for its turn to declare keeps its hand.
      if (plan !== null && hand.includes(state.drawn.get(id))) return discard(table, id, state.drawn.get(id));
      const { loose } = greedyGroups(hand, state.joker);
      const spare = (loose.length ? loose : hand).filter((card) => !isJoker(card, state.joker));
      const card =
        spare.sort((a, b) => pointsOf(b, state.joker) - pointsOf(a, state.joker))[0] ?? hand.at(-1);
      discard(table, id, card);
    });
  }

  // Wiring

  on('get-table', (socket, fields) => {
    const { table, reply: seats } = join(socket, fields);
    reply(socket, 'get-table', seats);
    // The status follows the seats, also for a player who comes back.
    trigger(table);
  });
  on('leave-table', (socket, fields) => {
    const player = accounts.authenticate(fields);
    leave(player);
    seating.leaveRooms(socket);
    reply(socket, 'leave-table', { message: 'Success', table_data: [], code: 200 });
  });
  on('start-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    wantNext(table, player.id);
    reply(socket, 'start-game', {
      message: 'Success',
      game_id: nextGame,
      table_amount: rupees(table.boot),
      code: 200,
    });
  });
  on('my-card', (socket, fields) => {
    const { player, table } = seatOf(fields);
    const hand = table.game?.hands.get(player.id);
    if (!hand) throw new Refusal(406, 'No game is running');
    const cards = hand.map((card, index) => ({ id: String(index + 1), card: upper(card), card_group: '0' }));
    reply(socket, 'my-card', { cards, message: 'Success', code: 200 });
  });
  on('get-card', (socket, fields) => {
    const { player, table } = seatOf(fields);
    const card = draw(table, player.id, false);
    reply(socket, 'get-card', { message: 'Success', code: 200, card: [{ cards: upper(card) }] });
  });
  on('get-drop-card', (socket, fields) => {
    const { player, table } = seatOf(fields);
    const card = draw(table, player.id, true);
    reply(socket, 'get-drop-card', {
      message: 'Success',
      code: 200,
      card: [{ id: String(nextRow++), card: upper(card) }],
    });
  });
  on('drop-card', (socket, fields) => {
    const { player, table } = seatOf(fields);
    discard(table, player.id, fields.card);
    reply(socket, 'drop-card', { message: 'Success', code: 200 });
  });
  on('pack-game', (socket, fields) => {
    const { player, table } = seatOf(fields);
    if (table.status !== 1) throw new Refusal(406, 'No game is running');
    pack(table, player.id, table.game.moved.has(player.id) ? 40 : 20);
    // This reply goes as JSON text within JSON text, as it always has.
    reply(socket, 'pack-game', JSON.stringify(JSON.stringify({ message: 'Success', code: 200 })));
  });
  on('declare', (socket, fields) => {
    const { player, table } = seatOf(fields);
    declare(table, player.id, fields.json, true);
    reply(socket, 'declare', { message: 'Success', code: 200 });
  });
  on('wrong-delclare', (socket, fields) => {
    const { player, table } = seatOf(fields);
    declare(table, player.id, fields.json, false);
    reply(socket, 'wrong-delclare', { message: 'Success', code: 200 });
  });
  on('declare-back', (socket, fields) => {
    const { player, table } = seatOf(fields);
    submit(table, player.id, fields.json);
    reply(socket, 'declare-back', { message: 'Success', code: 200 });
  });

  api.player(variant.status, ({ player, fields }) => {
    const table = seating.tableAt(player, fields.table_id);
    const { code, ...status } = statusOf(table, {
      accounts,
      ledger,
      rules: variant.rules,
      groupsOf: computerGroups,
    });
    return status;
  });

  return { tableOf, seatRows: (table) => seatRows(table, ledger), emitTo, later, openPrivate, joinPrivate };
}
