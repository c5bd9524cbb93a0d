// Inside the sandbox every amount is a whole number of paise; rupees exist only on the wire.
import { Refusal } from './refusal.mjs';

/** Reads rupees ("12.5" or 12.5) as paise (1250). Refuses anything negative, finer or not a number. */
export function paise(rupees) {
  const match = /^(\d{1,12})(?:\.(\d{1,2})0*)?$/.exec(String(rupees).trim());
  if (!match) throw new Refusal(406, 'Invalid Amount');
  return Number(match[1]) * 100 + Number((match[2] ?? '').padEnd(2, '0'));
}

/** Writes paise as rupees with two decimals: 1250 gives "12.50". */
export const rupees = (amount) => (amount / 100).toFixed(2);

/** An amount times odds of up to four decimals, rounded down to whole paise. */
export const times = (amount, odds) => Number((BigInt(amount) * BigInt(Math.round(odds * 1e4))) / 10000n);

export const sum = (amounts) => amounts.reduce((total, amount) => total + amount, 0);
