import express from 'express';
import multer from 'multer';
import { matches } from './paths.mjs';
import { json } from './replies.mjs';

const BODY_LIMIT = 32 * 1024 * 1024; // pictures travel as base64 fields
const CALLS_KEPT = 10_000;

/** Takes HTTP requests in, records them, and sends the API's replies out through any fault a test has set. */
export class Web {
  #api;
  #clock;
  #calls = [];
  #faults = [];
  #waiting = new Set();
  #gates = [];

  constructor({ api, clock }) {
    this.#api = api;
    this.#clock = clock;
    this.handler = express()
      .use(express.json({ limit: BODY_LIMIT }))
      .use(express.urlencoded({ limit: BODY_LIMIT, extended: false }))
      .use(multer({ limits: { fieldSize: BODY_LIMIT } }).none())
      .use((request, response) => this.#serve(request, response));
  }

  /** Spoils the next `times` calls of `path`; a negative count lasts until `mend`. */
  spoil({ times = 1, ...fault }) {
    this.#faults.push({ times, ...fault });
  }

  mend(path) {
    this.#faults = this.#faults.filter((fault) => !matches(path, fault.path));
  }

  /** Sends the replies that a "hold" fault has kept back. */
  release(path) {
    const opened = this.#gates.filter((gate) => matches(path, gate.path));
    this.#gates = this.#gates.filter((gate) => !opened.includes(gate));
    opened.forEach((gate) => gate.open());
  }

  /** The paths of the calls whose replies wait for the clock or for `release`. */
  waiting() {
    return [...this.#waiting].map((call) => call.path.split('?')[0]);
  }

  calls(path) {
    return this.#calls.filter((call) => matches(path, call.path));
  }

  forget() {
    this.#calls = [];
  }

  async #serve(request, response) {
    const { method, originalUrl: path, headers } = request;
    const call = { method, path, headers, fields: { ...request.query, ...request.body } };
    if (this.#calls.push(call) > CALLS_KEPT) this.#calls.shift();

    const fault = this.#faults.find((fault) => fault.times !== 0 && matches(fault.path, path));
    if (fault) fault.times--;
    if (fault?.kind === 'drop') {
      // Clients quietly repeat a GET that got no answer at all, so that one dies after its headers.
      return method === 'GET' ? cut(response, Buffer.from(' ')) : request.socket.destroy();
    }

    this.#waiting.add(call);
    response.on('close', () => this.#waiting.delete(call));
    const reply = await this.#reply(call, fault);
    this.#waiting.delete(call);

    const body = Buffer.from(reply.body);
    if (fault?.kind === 'alter') body[body.length >> 1] ^= 0xff;
    response
      .status(reply.status)
      .type(reply.type)
      .set(reply.headers ?? {});
    if (fault?.kind === 'cut') cut(response, body);
    else response.set('Content-Length', body.length).end(body);
  }

  async #reply(call, fault) {
    if (fault?.kind === 'refuse') return json({ message: fault.message, code: fault.code });
    if (fault?.kind === 'answer')
      return { status: fault.status, type: 'text', body: fault.body, headers: fault.headers };

    const reply = await this.#api.answer(call);
    if (fault?.kind === 'delay') await this.#clock.sleep(fault.ms);
    if (fault?.kind === 'hold') await new Promise((open) => this.#gates.push({ path: call.path, open }));
    return reply;
  }
}

/** Promises the whole body, sends half of it and hangs up. */
function cut(response, body) {
  response.set('Content-Length', body.length).flushHeaders();
  response.socket.end(body.subarray(0, body.length >> 1));
}
