// Playing cards, named by code: suit then rank ('rp10', 'bpa'), 'jkr1', 'jkr2' or 'back'.
import { icon } from './icons.mjs';
import { colours, gradients, patterns, shadows } from './palette.mjs';
import { circle, group, path, rect, text } from './shapes.mjs';

export const cardSize = { width: 120, height: 166 };
export const ranks = ['a', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k'];
export const suits = { rp: 'hearts', rs: 'diamonds', bp: 'spades', bl: 'clubs' };

const pipOutlines = {
  rp: 'M0 46C-14 28-48 6-48-19C-48-47-11-53 0-25C11-53 48-47 48-19C48 6 14 28 0 46Z',
  rs: 'M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z',
  bp: 'M0-50C14-30 46-12 46 11C46 35 16 39 5 22Q7 40 18 49H-18Q-7 40-5 22C-16 39-46 35-46 11C-46-12-14-30 0-50Z',
  bl: 'M-13-8A23 23 0 1 1 13-8A23 23 0 1 1 4 22Q7 40 18 49H-18Q-7 40-4 22A23 23 0 1 1-13-8Z',
};
const crowns = { k: 'imperial-crown', q: 'queen-crown', j: 'jewel-crown' };
const inkOf = (suit) => (suit.startsWith('r') ? colours.redSuit : colours.blackSuit);

export const pip = (suit, x, y, size, fill = inkOf(suit)) =>
  group(path(pipOutlines[suit], { fill }), { x, y, scale: size / 100 });

/** The card's outline about the origin, drawn `inset` units inside its edge. */
export const cardOutline = (style, inset = 0) =>
  rect(inset - 60, inset - 83, 120 - 2 * inset, 166 - 2 * inset, { radius: 12 - inset * 0.6, ...style });

const seal = (fill, emblem) => [
  circle(19, 42, 34, { fill }),
  circle(19, 42, 30, { stroke: colours.gold, strokeWidth: 1.5 }),
  icon(emblem, 19, 40, 44, { fill: gradients.gold }),
];

function suitedFace(suit, rank) {
  const fill = inkOf(suit);
  const wide = rank === '10';
  return [
    text(rank.toUpperCase(), wide ? -28 : -32, -53, { size: 50, fill, letterSpacing: wide ? -2 : 0 }),
    pip(suit, -32, -10, 32),
    rank in crowns ? seal(fill, crowns[rank]) : pip(suit, 20, 42, 62),
  ];
}

const jokerFace = (fill) => [
  [...'JOKER'].map((letter, index) => text(letter, -39, -60 + index * 29, { size: 30, weight: 900, fill })),
  icon('jester-hat', 16, -32, 62, { fill }),
  seal(fill, 'card-joker'),
];

const back = () => [
  cardOutline({ fill: gradients.cardBack }, 6),
  cardOutline({ fill: patterns.net, stroke: colours.gold, strokeWidth: 1.5 }, 12),
  circle(0, 0, 31, { fill: '#6E0C2B', stroke: gradients.trim, strokeWidth: 3 }),
  icon('lotus', 0, -1, 42, { fill: gradients.gold }),
];

function printOf(code) {
  if (code === 'back') return back();
  if (code === 'jkr1') return jokerFace(colours.redSuit);
  if (code === 'jkr2') return jokerFace(colours.blackSuit);
  return suitedFace(code.slice(0, 2), code.slice(2));
}

/** A card centred on x, y. */
export function card(code, x, y, { width = cardSize.width, rotate = 0, glowing = false } = {}) {
  const edge = glowing
    ? { stroke: colours.gold, strokeWidth: 3, filter: shadows.glow }
    : { stroke: '#C9C3DA', filter: shadows.card };
  const shapes = [cardOutline({ fill: gradients.paper, ...edge }), printOf(code)];
  return group(shapes, { x, y, rotate, scale: width / cardSize.width });
}

export const wildBadge = (x, y, radius) => [
  circle(x, y, radius, { fill: gradients.gold, stroke: '#94570A', strokeWidth: 1.5 }),
  icon('jester-hat', x, y - 1, radius * 1.4, { fill: '#4A1580' }),
];
