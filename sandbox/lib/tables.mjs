// The plumbing of the card tables at which players sit with computer opponents (poker, teen patti, rummy):
// the tables and their seats, timers that die with their table, a turn's countdown, and the socket events,
// whose refusals go back to the sender as the event's reply.
import { Refusal } from './refusal.mjs';

/** `room` is the table's namespace; `prefix` names each table's socket room. */
export function cardTables(sandbox, room, prefix) {
  const { clock, accounts, ledger } = sandbox;
  const tables = [];
  let nextTable = 1;

  const tableOf = (player) =>
    tables.find((table) => table.seats.some((seat) => seat?.player.id === player.id));
  const seated = (table) => table.seats.filter(Boolean);
  const humans = (table) => seated(table).filter((seat) => !accounts.isComputer(seat.player));
  const playerOf = (id) => accounts.find({ id });

  /** A new table of `size` empty seats, with the game's own members. */
  function open(size, members = {}) {
    const table = {
      id: String(nextTable++),
      seats: Array(size).fill(null),
      status: 0,
      game: null,
      cancel: [],
      ...members,
    };
    table.room = `${prefix}-${table.id}`;
    tables.push(table);
    return table;
  }

  function sit(table, player) {
    const place = table.seats.indexOf(null);
    if (place < 0) throw new Refusal(406, 'The table is full');
    table.seats[place] = { player, seat: place, added: clock.text() };
  }

  function seatComputers(table, count) {
    for (const computer of accounts.computers(count)) sit(table, computer);
  }

  /** The ids of the seated players in seat order from `first`'s, less those who cannot pay `stake`. */
  function playersFrom(table, first, stake) {
    const order = seated(table).map((seat) => seat.player.id);
    const at = Math.max(0, order.indexOf(first));
    return [...order.slice(at), ...order.slice(0, at)].filter((id) => ledger.balance(playerOf(id)) >= stake);
  }

  /** Ends the table's game: the pot to the winner, if one is left, and no more turns. */
  function payPot(table, winner, source) {
    const state = table.game;
    state.winner = winner ?? '';
    if (winner) ledger.credit(playerOf(winner), state.pot, { source, reference: state.id });
    table.status = 2;
    state.turnId++;
    trigger(table);
  }

  /** `quit(table)` first ends the player's part in a running game; the last human closes the table. */
  function leave(player, quit) {
    const table = tableOf(player);
    if (!table) return;
    quit(table);
    table.seats[table.seats.findIndex((seat) => seat?.player.id === player.id)] = null;
    if (humans(table).length === 0) close(table);
    else trigger(table);
  }

  function close(table) {
    table.cancel.forEach((cancel) => cancel());
    table.cancel = [];
    tables.splice(tables.indexOf(table), 1);
  }

  /** A delayed action that is cancelled when its table closes. */
  function later(table, delay, action) {
    const cancel = clock.after(delay, action);
    table.cancel.push(cancel);
    return cancel;
  }

  const emitTo = (table, event, text) => room.io.to(table.room).emit(event, text);
  const trigger = (table, text = 'call_status') => emitTo(table, 'trigger', text);

  /**
   * A turn of `seconds`: `event` with each second left, down to "0", then `timeOut()` half a second later.
   * Nothing is sent once `still()` is false: the turn has passed or the game has ended.
   */
  function countTurn(table, { seconds, event, still, timeOut }) {
    for (let left = seconds; left >= 0; left--)
      later(table, (seconds - left) * 1000, () => still() && emitTo(table, event, String(left)));
    later(table, seconds * 1000 + 500, () => still() && timeOut());
  }

  // Socket events

  /** A body is sent as JSON text; a text is sent as it stands. */
  const reply = (socket, event, body) =>
    socket.emit(event, typeof body === 'string' ? body : JSON.stringify(body));

  // One listener for all the events, so the namespace does not collect one per event.
  const handlers = new Map();
  const on = (event, handler) => handlers.set(event, handler);
  room.onConnect((socket) => {
    for (const [event, handler] of handlers) {
      socket.on(event, (fields = {}) => {
        try {
          handler(socket, typeof fields === 'string' ? JSON.parse(fields) : fields);
        } catch (error) {
          if (error instanceof Refusal) reply(socket, event, error.reply);
          else sandbox.report(error);
        }
      });
    }
  });

  /** The player's table, which must be the one named when a table id is given. */
  function tableAt(player, id) {
    const table = tableOf(player);
    if (!table || (id && id !== table.id)) throw new Refusal(403, 'You are not on this table');
    return table;
  }

  const seatOf = (fields) => {
    const player = accounts.authenticate(fields);
    return { player, table: tableAt(player) };
  };

  const leaveRooms = (socket) => socket.rooms.forEach((name) => name !== socket.id && socket.leave(name));

  return {
    tables,
    tableOf,
    seated,
    humans,
    playerOf,
    open,
    sit,
    seatComputers,
    playersFrom,
    payPot,
    leave,
    close,
    later,
    emitTo,
    trigger,
    countTurn,
    reply,
    on,
    tableAt,
    seatOf,
    leaveRooms,
  };
}
