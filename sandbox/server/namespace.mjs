import { Refusal } from '../lib/refusal.mjs';

/** Acknowledged at once and never recorded: its answer tells a test that all earlier events have arrived. */
const FENCE = 'sandbox:fence';
const EVENTS_KEPT = 10_000;

/** One Socket.IO namespace of the live-table server. It records every event it receives. */
export class Namespace {
  received = [];

  /** `io` is the Socket.IO namespace itself, for rooms and middleware. */
  constructor(io) {
    this.io = io;
    this.onConnect((socket) => {
      socket.on(FENCE, (...args) => args.at(-1)());
      socket.onAny((event, ...args) => {
        if (event === FENCE) return;
        const record = { socket: socket.id, event, args: args.filter((arg) => typeof arg !== 'function') };
        if (this.received.push(record) > EVENTS_KEPT) this.received.shift();
      });
    });
  }

  get sockets() {
    return [...this.io.sockets.values()];
  }

  onConnect(handler) {
    this.io.on('connection', handler);
  }

  /**
   * Calls `handler(socket, ...args)` for an event, "disconnect" included. A Refusal that it throws goes
   * back to the sender under the event's own name.
   */
  on(event, handler) {
    this.onConnect((socket) =>
      socket.on(event, async (...args) => {
        try {
          await handler(socket, ...args);
        } catch (error) {
          if (!(error instanceof Refusal)) throw error;
          socket.emit(event, error.reply);
        }
      }),
    );
  }

  /** Sends an event to everybody in the namespace. */
  emit(event, ...args) {
    this.io.emit(event, ...args);
  }
}
