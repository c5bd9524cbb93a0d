import { randomBytes } from 'node:crypto';
import { once } from 'node:events';
import http from 'node:http';
import https from 'node:https';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Server } from 'socket.io';
import { Accounts } from '../lib/accounts.mjs';
import { ManualClock, RealClock } from '../lib/clock.mjs';
import { Ledger } from '../lib/ledger.mjs';
import { Random } from '../lib/random.mjs';
import { Histories, Outcomes, Uploads } from '../lib/stores.mjs';
import { Api } from './api.mjs';
import { addCommands, serveControl } from './control.mjs';
import { listFiles, serveFiles } from './files.mjs';
import { Namespace } from './namespace.mjs';
import { Web } from './web.mjs';

/** What every file in routes/ and games/ is handed. Its methods may be destructured. */
export class Sandbox {
  apiToken = randomBytes(64).toString('hex');
  commands = new Map();
  namespaces = new Map();
  errors = [];
  #server;
  #io;

  constructor({ assets, seed, manualClock, heartbeat, tls }) {
    this.assets = assets;
    this.banners = listFiles(join(assets, 'served/banners'));
    this.clock = manualClock ? new ManualClock() : new RealClock();
    this.random = new Random(seed);
    this.outcomes = new Outcomes();
    this.uploads = new Uploads();
    this.histories = new Histories(this.clock);
    this.ledger = new Ledger(this.clock);
    this.accounts = new Accounts({ ...this, avatars: listFiles(join(assets, 'served/avatars')) });
    this.api = new Api(this);

    const web = new Web(this);
    const serve = (request, response) =>
      request.url.startsWith('/control/')
        ? serveControl(this, request, response)
        : web.handler(request, response);
    this.#server = tls ? https.createServer(tls, serve) : http.createServer(serve);
    this.#server.keepAliveTimeout = 0; // closing an idle link could cross with a post, which is never repeated
    this.#io = new Server(this.#server, {
      transports: ['websocket'],
      serveClient: false,
      pingInterval: heartbeat,
      pingTimeout: heartbeat,
    });
    serveFiles(this);
    addCommands(this, web);
  }

  /** The Socket.IO namespace of that name, opened on first use. */
  namespace = (name) => {
    if (!this.namespaces.has(name)) this.namespaces.set(name, new Namespace(this.#io.of(name)));
    return this.namespaces.get(name);
  };

  /** While `refused`, every new link to the live tables is turned away, as when their server has gone. */
  refuseSockets = (refused) => {
    this.#io.engine.opts.allowRequest = refused
      ? (request, answer) => answer('The live tables are down', false)
      : undefined;
  };

  /** Adds a command to the control path; it takes the posted object and returns the result. */
  control = (name, command) => {
    if (this.commands.has(name)) throw new Error(`The command "${name}" is added twice`);
    this.commands.set(name, command);
  };

  /** Notes a mistake in the sandbox's own code. It fails the test that is running. */
  report = (error) => {
    console.error(error);
    this.errors.push(String(error?.stack ?? error));
  };

  /** Hands the sandbox to each file of a folder, in name order. */
  async load(folder) {
    const base = new URL(`../${folder}/`, import.meta.url);
    const names = listFiles(fileURLToPath(base)).filter((name) => name.endsWith('.mjs'));
    const modules = await Promise.all(names.map((name) => import(new URL(name, base))));
    for (const { default: install } of modules) install(this);
  }

  async listen(port) {
    await once(this.#server.listen(port, '127.0.0.1'), 'listening');
    const scheme = this.#server instanceof https.Server ? 'https' : 'http';
    this.origin = `${scheme}://127.0.0.1:${this.#server.address().port}`;
  }
}
