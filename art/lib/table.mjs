// Gaming tables. An outline is a function `(inset, style)` that draws the table's edge, moved inwards.
import { blur, dropShadow } from './paint.mjs';
import { colours, gradients, patterns, textures } from './palette.mjs';
import { clip, group, polar, polygon, rect, times } from './shapes.mjs';

export const roundedOutline = (width, height, radius) => (inset, style) =>
  rect(inset, inset, width - 2 * inset, height - 2 * inset, { radius: radius - inset, ...style });

/** Between an ellipse and a rectangle, which leaves room for a hand of cards. */
export const ovalOutline = (width, height) => (inset, style) => {
  const bulge = (value) => Math.sign(value) * Math.abs(value) ** (2 / 3.1);
  const point = (index) => {
    const [x, y] = polar(1, index).map(bulge);
    return [width / 2 + (width / 2 - inset) * x, height / 2 + (height / 2 - inset) * y];
  };
  return polygon(times(360, point), style);
};

/** Felt inside a wooden rail. Its shadow needs a margin of 80; `cloth` is too heavy for a downloaded pack. */
export function table(outline, { felt = gradients.felt, cloth = false, inlay = false } = {}) {
  const innerShade = { stroke: '#01120B', strokeWidth: 26, strokeOpacity: 0.75, filter: blur(8, 10) };
  return [
    group(outline(0, { fill: '#1A0A04', filter: dropShadow(0, 18, 24, 0.65, '#02010F', 20) }), { y: 10 }),
    outline(0, { fill: gradients.wood }),
    outline(0, { fill: '#000000', filter: textures.woodGrain }),
    outline(1, { stroke: gradients.trim, strokeWidth: 2.5 }),
    outline(12, { stroke: '#FFD9A0', strokeWidth: 5, strokeOpacity: 0.24, filter: blur(3, 10) }),
    outline(27, { fill: gradients.trim }),
    outline(32, { fill: felt }),
    cloth && outline(32, { fill: '#000000', filter: textures.cloth, opacity: 0.6 }),
    outline(32, { fill: patterns.lattice, opacity: 0.04 }),
    clip(outline(32), outline(30, innerShade)),
    inlay && outline(48, { stroke: colours.gold, strokeWidth: 1.5, strokeOpacity: 0.3 }),
  ];
}
