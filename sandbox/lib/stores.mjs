// Small in-memory stores that routes and games share.
import { Refusal } from './refusal.mjs';

/** Results that a test has scripted, queued under a game's name. Each game decides their shape. */
export class Outcomes {
  #queues = new Map();

  push(game, outcome) {
    this.#queues.set(game, [...(this.#queues.get(game) ?? []), outcome]);
  }

  /** Takes the next scripted outcome, if any: `outcomes.next('coin') ?? random.int(0, 1)`. */
  next(game) {
    return this.#queues.get(game)?.shift();
  }
}

/** Bet histories: games append rows under a history's name and the history calls serve them. */
export class Histories {
  #rows = [];
  #clock;

  constructor(clock) {
    this.#clock = clock;
  }

  /** Returns the stored row, which a game may complete once the bet is settled. */
  append(history, player, columns) {
    const id = String(this.#rows.length + 1);
    const row = { id, user_id: player.id, added_date: this.#clock.text(), ...columns };
    this.#rows.push({ history, playerId: player.id, row });
    return row;
  }

  /** One player's rows, or everybody's, newest first. */
  rows(history, player) {
    return this.#rows
      .filter((item) => item.history === history && (!player || item.playerId === player.id))
      .map((item) => item.row)
      .reverse();
  }
}

/** Pictures that players sent, served back under "data/post/". */
export class Uploads {
  #files = new Map();

  /** Keeps a picture sent as base64 text and returns its new file name. */
  keep(base64) {
    const bytes = Buffer.from(String(base64 ?? '').replace(/^data:[^,]*,/, ''), 'base64');
    if (bytes.length === 0) throw new Refusal(404, 'Invalid Image');
    const name = `upload-${this.#files.size + 1}.${bytes[0] === 0xff ? 'jpg' : 'png'}`;
    this.#files.set(name, bytes);
    return name;
  }

  read(name) {
    return this.#files.get(name);
  }
}
