// A card is its code: a suit followed by a rank, such as "rpa" or "bl10".
export const SUITS = { hearts: 'rp', diamonds: 'rs', spades: 'bp', clubs: 'bl' };
export const RANKS = ['a', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k'];

export const suitOf = (card) => card.slice(0, 2);
export const rankOf = (card) => card.slice(2);

/** A code as a client may send it ("RP_A", "RPA") in the sandbox's own form ("rpa"). */
export const lower = (card) =>
  String(card ?? '')
    .toLowerCase()
    .replaceAll('_', '');

/** 1 for the ace up to 13 for the king. */
export const valueOf = (card) => RANKS.indexOf(rankOf(card)) + 1;

/** A shuffled deck, dealt with `shift()`. The cards named in `top` come first, in that order. */
export function shuffledDeck(random, { packs = 1, jokers = [], top = [] } = {}) {
  const pack = Object.values(SUITS).flatMap((suit) => RANKS.map((rank) => suit + rank));
  const cards = [...Array(packs).fill(pack).flat(), ...jokers];
  for (const card of top) {
    if (!cards.includes(card)) throw new Error(`The deck has no ${card} left`);
    cards.splice(cards.indexOf(card), 1);
  }
  return [...top, ...random.shuffle(cards)];
}
