// The colours of colour prediction and the pictures that both of its tables draw: the number balls and
// the bet areas. A number is green or red; 0 and 5 are half violet as well.
import {
  centred,
  circle,
  clip,
  gradients,
  linear,
  nineSlice,
  plate,
  rect,
  shadows,
  text,
} from '../../lib/index.mjs';

export const fills = {
  green: linear(['#3DDC8A', '#17B065', '#0A7A45']),
  red: linear(['#E0385A', '#B3173D', '#7A0C28']),
  violet: linear(['#A77BFF', '#7B3FE4', '#4E1FA8']),
};

/** The colours of a number: one, or two for 0 (red and violet) and 5 (green and violet). */
export const coloursOf = (number) =>
  number === 0 ? ['red', 'violet'] : number === 5 ? ['green', 'violet'] : [number % 2 ? 'green' : 'red'];

/** A disc in a number's colours, split down the middle for two, with the number on it. */
export function ball(number, radius) {
  const [left, right] = coloursOf(number);
  const disc = circle(0, 0, radius);
  return [
    circle(0, 2, radius, { fill: '#02010F', opacity: 0.35, filter: shadows.small }),
    clip(disc, [
      rect(-radius, -radius, 2 * radius, 2 * radius, { fill: fills[left] }),
      right && rect(0, -radius, radius, 2 * radius, { fill: fills[right] }),
      rect(-radius, -radius, 2 * radius, radius * 0.9, { fill: gradients.gloss, opacity: 0.7 }),
    ]),
    circle(0, 0, radius - 1.5, { stroke: gradients.trim, strokeWidth: 3 }),
    text(String(number), 0, 0, { size: radius * 1.05, weight: 900, filter: shadows.small }),
  ];
}

const area = (fill) =>
  nineSlice(160, 160, plate(0, 0, 160, 160, { fill, stroke: gradients.trim, filter: shadows.small }));

export const shared = {
  ...Object.fromEntries(
    Array.from({ length: 10 }, (_, number) => [`ball${number}`, centred(72, 72, ball(number, 30))]),
  ),
  ...Object.fromEntries(
    Array.from({ length: 10 }, (_, number) => [`ball${number}-large`, centred(224, 224, ball(number, 96))]),
  ),
  'area-green': area(linear(['#14A06B', '#0A6B4B', '#053B2B'])),
  'area-violet': area(linear(['#7B4FD8', '#4B2A9E', '#2A1660'])),
  'area-red': area(linear(['#D23356', '#9C1236', '#5C0A20'])),
  'area-number': area(gradients.indigo),
  'area-big': area(linear(['#F2A93B', '#C8701A', '#7A3A0A'])),
  'area-small': area(linear(['#3A7BE8', '#2458CC', '#14286E'])),
  ...Object.fromEntries(
    Object.entries(fills).map(([name, fill]) => [
      `dot-${name}`,
      centred(28, 28, [
        circle(0, 0, 10, { fill, stroke: '#FFFFFF', strokeWidth: 1.5, filter: shadows.small }),
      ]),
    ]),
  ),
};
