import { rupees, sum } from './money.mjs';
import { Refusal } from './refusal.mjs';

const POCKETS = ['unutilized', 'winning', 'bonus']; // in the order they are spent

/** Every player's money, in paise. The main balance is the sum of three pockets. */
export class Ledger {
  #clock;
  #entries = [];

  constructor(clock) {
    this.#clock = clock;
  }

  /** `source` says what moved the money ("Dragon Tiger"); `reference` is its round, order or table. */
  credit(player, amount, { source, reference = 0, pocket = 'winning', commission = 0 }) {
    return this.#move(player, amount, { [pocket]: amount }, { source, reference, commission });
  }

  /** Refuses with 406 when the pockets in `from` do not cover the amount. */
  debit(player, amount, { source, reference = 0, from = POCKETS }) {
    const changes = {};
    let owed = amount;
    for (const pocket of from) {
      const taken = Math.min(owed, this.#pockets(player)[pocket]);
      changes[pocket] = -taken;
      owed -= taken;
    }
    if (owed > 0) throw new Refusal(406, 'Insufficient Wallet Amount');
    return this.#move(player, amount, changes, { source, reference });
  }

  /** Gives back the entry that `debit` returned, each part to the pocket it came from. */
  refund(entry, { source = entry.source } = {}) {
    if (entry.amount > 0 || entry.refunded) throw new Error(`Entry ${entry.id} cannot be refunded`);
    entry.refunded = true;
    const changes = Object.fromEntries(Object.entries(entry.changes).map(([name, part]) => [name, -part]));
    return this.#move({ id: entry.playerId }, -entry.amount, changes, { source, reference: entry.reference });
  }

  /** The main balance, or one pocket's. */
  balance(player, pocket) {
    const pockets = this.#pockets(player);
    return pocket ? pockets[pocket] : sum(Object.values(pockets));
  }

  /** The four balances as replies carry them. */
  wallets(player) {
    return {
      wallet: rupees(this.balance(player)),
      winning_wallet: rupees(this.balance(player, 'winning')),
      unutilized_wallet: rupees(this.balance(player, 'unutilized')),
      bonus_wallet: rupees(this.balance(player, 'bonus')),
    };
  }

  /** The player's movements as statement rows, oldest first. */
  statement(player) {
    return this.#entriesOf(player).map((entry) => ({
      id: String(entry.id),
      user_id: entry.playerId,
      source: entry.source,
      source_id: String(entry.reference),
      amount: rupees(entry.amount),
      admin_commission: rupees(entry.commission),
      current_wallet: rupees(sum(Object.values(entry.pockets))),
      added_date: this.#clock.text(entry.time),
      isDeleted: '0',
    }));
  }

  #entriesOf(player) {
    return this.#entries.filter((entry) => entry.playerId === player.id);
  }

  #pockets(player) {
    const last = this.#entries.findLast((entry) => entry.playerId === player.id);
    return last?.pockets ?? { unutilized: 0, winning: 0, bonus: 0 };
  }

  #move(player, size, changes, { source, reference, commission = 0 }) {
    if (!Number.isSafeInteger(size) || size < 0) throw new Error(`${size} is not an amount of paise`);
    const pockets = { ...this.#pockets(player) };
    for (const [pocket, change] of Object.entries(changes)) {
      if (!POCKETS.includes(pocket)) throw new Error(`There is no pocket "${pocket}"`);
      pockets[pocket] += change;
    }
    const entry = {
      id: this.#entries.length + 1,
      playerId: player.id,
      amount: sum(Object.values(changes)),
      time: this.#clock.now(),
      source,
      reference,
      commission,
      changes,
      pockets,
    };
    this.#entries.push(entry);
    return entry;
  }
}
