// The control path: POST /control/<command> with a JSON object, answered with { result } or { error }.
import { json as readJson } from 'node:stream/consumers';
import { setImmediate as continuations } from 'node:timers/promises';
import { paise } from '../lib/money.mjs';

/** Kept clear of express, since a journey steps the clock thousands of times. */
export async function serveControl({ commands, apiToken }, request, response) {
  const name = request.url.slice('/control/'.length);
  try {
    const args = await readJson(request);
    if (request.headers.token !== apiToken) throw new Error('Invalid Token');
    if (!commands.has(name)) throw new Error(`There is no command "${name}"`);
    const result = (await commands.get(name)(args)) ?? null;
    await continuations();
    response.end(JSON.stringify({ result }));
  } catch (error) {
    response.statusCode = 400;
    response.end(JSON.stringify({ error: error.message }));
  }
}

export function addCommands(sandbox, web) {
  const { accounts, ledger, clock, outcomes, histories, namespaces } = sandbox;
  const player = (id) => accounts.find({ id }) ?? fail(`There is no player ${id}`);
  const room = (name) => namespaces.get(name) ?? fail(`There is no namespace ${name}`);
  const rooms = (name) => (name === '*' ? [...namespaces.values()] : [room(name)]);

  const commands = {
    step: ({ ms }) => clock.step(ms),
    now: () => clock.now(),
    errors: () => sandbox.errors.splice(0),
    outcome: ({ game, outcome }) => outcomes.push(game, outcome),

    createPlayer({ wallet = 0, winning = 0, bonus = 0, ...columns }) {
      const created = accounts.create({ password: 'secret123', ...columns });
      created.mobile ||= `900000${created.id}`;
      for (const [pocket, amount] of Object.entries({ unutilized: wallet, winning, bonus })) {
        if (paise(amount) > 0) ledger.credit(created, paise(amount), { source: 'Opening Balance', pocket });
      }
      return { ...accounts.row(created), password: created.password };
    },
    player: ({ id }) => accounts.row(player(id)),
    newToken: ({ id }) => accounts.newToken(player(id)),
    statement: ({ id }) => ledger.statement(player(id)),
    history: ({ id, history }) => histories.rows(history, player(id)),
    appendHistory: ({ id, history, row }) => histories.append(history, player(id), row),

    spoil: (fault) => web.spoil(fault),
    mend: ({ path = '*' }) => web.mend(path),
    release: ({ path = '*' }) => web.release(path),
    waiting: () => web.waiting(),
    calls: ({ path = '*' }) =>
      web.calls(path).map((call) => ({ ...call, fields: Object.entries(call.fields) })),

    emit: ({ namespace, event, args = [] }) => room(namespace).emit(event, ...args),
    sendFrame: ({ namespace, frame }) =>
      room(namespace).sockets.forEach((socket) => socket.conn.write(frame)),
    dropSockets: ({ namespace }) =>
      rooms(namespace).forEach(({ sockets }) =>
        sockets.forEach((socket) => socket.conn.transport.socket.terminate()),
      ),
    dismissSockets: ({ namespace }) => rooms(namespace).forEach(({ io }) => io.disconnectSockets()),
    // The live-table server gone: every link is cut and new ones are refused until it is back.
    socketsDown: ({ down }) => {
      sandbox.refuseSockets(Boolean(down));
      if (down) commands.dropSockets({ namespace: '*' });
    },
    sockets: ({ namespace }) =>
      room(namespace).sockets.map(({ id, handshake }) => ({ id, auth: handshake.auth })),
    socketIds: () => [...namespaces.values()].flatMap(({ sockets }) => sockets.map(({ id }) => id)),
    events: ({ namespace }) =>
      room(namespace).received.map((record) => ({ ...record, keys: memberNames(record.args[0]) })),

    forget() {
      web.forget();
      namespaces.forEach((namespace) => (namespace.received = []));
    },
  };
  Object.entries(commands).forEach(([name, command]) => sandbox.control(name, command));
}

const memberNames = (value) => (value instanceof Object ? Object.keys(value) : []);

function fail(message) {
  throw new Error(message);
}
