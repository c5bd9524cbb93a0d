import { Refusal } from '../lib/refusal.mjs';
import { match, matches } from './paths.mjs';
import { json, notFound } from './replies.mjs';

/**
 * The paths that the sandbox answers. A handler gets `{ fields, rest, headers }`, where `rest` is what
 * a trailing "*" in its path matched.
 */
export class Api {
  #routes = [];
  #sandbox;

  constructor(sandbox) {
    this.#sandbox = sandbox;
  }

  /** A call for a logged-in player; the handler also gets `player`. */
  player(path, handler) {
    this.open(path, (call) => handler({ ...call, player: this.#sandbox.accounts.authenticate(call.fields) }));
  }

  /** A call that needs only the "Token" header. The handler returns the reply's members, or throws a Refusal. */
  open(path, handler) {
    this.raw(path, async (call) => {
      if (call.headers.token !== this.#sandbox.apiToken)
        return json({ message: 'Invalid Token', code: 401 }, 401);
      try {
        return json({ message: 'Success', code: 200, ...(await handler(call)) });
      } catch (error) {
        if (error instanceof Refusal) return json(error.reply);
        throw error;
      }
    });
  }

  /** A page or file that anybody may fetch. The handler returns a reply (see replies.mjs), or nothing for 404. */
  raw(path, handler) {
    if (this.#routes.some((route) => matches(route.path, path))) throw new Error(`${path} is answered twice`);
    this.#routes.push({ path, handler });
  }

  async answer(call) {
    const route = this.#routes.find(({ path }) => matches(path, call.path));
    try {
      return (await route?.handler({ ...call, rest: match(route.path, call.path) })) ?? notFound();
    } catch (error) {
      this.#sandbox.report(error);
      return json({ message: error.message, code: 500 }, 500);
    }
  }
}
