// The sandbox's own reading of a rummy hand: which groups are runs or sets, what the rest counts, and
// whether thirteen cards can be laid out as a winning hand. Cards are lower-case codes ("rp10", "jkr1").
import { suitOf, valueOf } from '../../lib/cards.mjs';

export const isPrinted = (card) => card === 'jkr1' || card === 'jkr2';
export const isJoker = (card, wild) => isPrinted(card) || valueOf(card) === valueOf(wild);
export const pointsOf = (card, wild) => {
  if (isJoker(card, wild)) return 0;
  const value = valueOf(card);
  return value === 1 || value > 10 ? 10 : value;
};

/** 'pure', 'impure', 'set' or null. */
export function meldOf(cards, wild) {
  if (cards.length < 3) return null;
  if (
    runFits(
      cards.map((card) => (isPrinted(card) ? null : card)),
      cards.length,
    )
  )
    return 'pure';
  const naturals = cards.filter((card) => !isJoker(card, wild));
  const jokers = cards.length - naturals.length;
  if (jokers > 0 && cards.length <= 13 && runFits(naturals, cards.length)) return 'impure';
  const ranks = new Set(naturals.map(valueOf));
  const suits = new Set(naturals.map(suitOf));
  if (jokers <= 1 && ranks.size === 1 && suits.size === naturals.length) return 'set';
  return null;
}

// Whether the cards (none a printed joker) fit a run of `length` places of one suit, the ace low or high.
function runFits(cards, length) {
  if (cards.includes(null) || length > 13) return false;
  if (new Set(cards.map(suitOf)).size > 1) return false;
  for (const aceHigh of [false, true]) {
    const values = cards.map((card) => (aceHigh && valueOf(card) === 1 ? 14 : valueOf(card)));
    if (new Set(values).size !== values.length) return false;
    if (values.length === 0 || Math.max(...values) - Math.min(...values) < length) return true;
  }
  return false;
}

/** What a declared or submitted hand counts: nothing when it wins, else the points outside valid groups. */
export function scoreOf(groups, wild) {
  const melds = groups.map((group) => meldOf(group, wild));
  const pure = melds.filter((meld) => meld === 'pure').length;
  const runs = melds.filter((meld) => meld === 'pure' || meld === 'impure').length;
  const counts = pure >= 1 && runs >= 2;
  let points = 0;
  groups.forEach((group, index) => {
    if (!counts || !melds[index]) points += group.reduce((total, card) => total + pointsOf(card, wild), 0);
  });
  return Math.min(points, 80);
}

export const wins = (groups, wild) =>
  scoreOf(groups, wild) === 0 &&
  groups.every((group, index) => meldOf(group, wild)) &&
  groups.flat().length === 13;

/** Lays thirteen cards out as a winning hand, or gives null; a small search, enough for a computer seat. */
export function winningLayout(cards, wild) {
  const search = (left, groups) => {
    if (left.length === 0) {
      const melds = groups.map((group) => meldOf(group, wild));
      const pure = melds.includes('pure');
      const runs = melds.filter((meld) => meld === 'pure' || meld === 'impure').length;
      return pure && runs >= 2 ? groups : null;
    }
    const [first, ...rest] = left;
    for (const size of [3, 4, 5]) {
      for (const others of choose(rest, size - 1)) {
        const group = [first, ...others];
        if (!meldOf(group, wild)) continue;
        const found = search(
          rest.filter((card, index) => !others.indices.includes(index)),
          [...groups, group],
        );
        if (found) return found;
      }
    }
    return null;
  };
  return search(cards, []);
}

// Every choice of `count` cards from the list, each carrying the indices it took.
function* choose(list, count, from = 0, taken = []) {
  if (taken.length === count) {
    const chosen = taken.map((index) => list[index]);
    chosen.indices = [...taken];
    yield chosen;
    return;
  }
  for (let index = from; index < list.length; index++)
    yield* choose(list, count, index + 1, [...taken, index]);
}

/** The groups a computer keeps: runs and sets found greedily, then the rest one by one. */
export function greedyGroups(cards, wild) {
  const left = [...cards];
  const groups = [];
  for (const size of [5, 4, 3]) {
    let found = true;
    while (found) {
      found = false;
      for (const group of choose(left, size)) {
        if (!meldOf(group, wild)) continue;
        groups.push(group);
        group.indices.reverse().forEach((index) => left.splice(index, 1));
        found = true;
        break;
      }
    }
  }
  return { melds: groups, loose: left };
}
