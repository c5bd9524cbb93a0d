import { createHash } from 'node:crypto';

/** Repeatable randomness: the same seed gives the same draws. */
export class Random {
  #seed;
  #draws = 0;

  constructor(seed) {
    this.#seed = seed;
  }

  /** A stream of its own, so that one game's draws do not shift another's. */
  fork(name) {
    return new Random(`${this.#seed}/${name}`);
  }

  /** From 0 up to, but never, 1. */
  next() {
    return createHash('sha256').update(`${this.#seed}#${this.#draws++}`).digest().readUIntBE(0, 6) / 2 ** 48;
  }

  /** A whole number from `min` to `max`, both included. */
  int(min, max) {
    return min + Math.floor(this.next() * (max - min + 1));
  }

  chance(probability) {
    return this.next() < probability;
  }

  pick(items) {
    return items[this.int(0, items.length - 1)];
  }

  /** A shuffled copy. */
  shuffle(items) {
    const shuffled = [...items];
    for (let i = shuffled.length - 1; i > 0; i--) {
      const j = this.int(0, i);
      [shuffled[i], shuffled[j]] = [shuffled[j], shuffled[i]];
    }
    return shuffled;
  }
}
