// The sandbox's only source of time, in milliseconds. Timers return a function that cancels them.
import { setImmediate as continuations } from 'node:timers/promises';

class Clock {
  every(period, action) {
    let cancel;
    const tick = () => {
      cancel = this.after(period, tick);
      action();
    };
    cancel = this.after(period, tick);
    return () => cancel();
  }

  sleep(delay) {
    return new Promise((resolve) => this.after(delay, resolve));
  }

  /** "yyyy-MM-dd HH:mm:ss" in local time, as the servers write it. */
  text(time = this.now()) {
    const local = new Date(time - new Date(time).getTimezoneOffset() * 60_000);
    return local.toISOString().slice(0, 19).replace('T', ' ');
  }
}

export class RealClock extends Clock {
  manual = false;

  now() {
    return Date.now();
  }

  after(delay, action) {
    const timer = setTimeout(action, delay);
    return () => clearTimeout(timer);
  }

  step() {
    throw new Error('Only a sandbox started with --manual-clock can be stepped');
  }
}

/** Stands still until a test steps it. */
export class ManualClock extends Clock {
  manual = true;
  #now = Math.floor(Date.now() / 1000) * 1000;
  #timers = []; // by due time, then by age

  now() {
    return this.#now;
  }

  after(delay, action) {
    const timer = { due: this.#now + Math.max(0, delay), action };
    this.#timers.splice(this.#timers.findLastIndex(({ due }) => due <= timer.due) + 1, 0, timer);
    return () => {
      this.#timers = this.#timers.filter((other) => other !== timer);
    };
  }

  /** Runs each timer that falls due, and whatever awaited it, before the next one. */
  async step(duration) {
    const end = this.#now + duration;
    while (this.#timers[0]?.due <= end) {
      const { due, action } = this.#timers.shift();
      this.#now = due;
      queueMicrotask(action); // a timer that throws is reported like a real one, and the step goes on
      await continuations();
    }
    this.#now = end;
  }
}
