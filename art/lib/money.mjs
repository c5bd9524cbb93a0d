// Coins and chips.
import { pip } from './cards.mjs';
import { glyph } from './glyphs.mjs';
import { colours, gradients, shadows } from './palette.mjs';
import { circle, ellipse, group, path, sector, text, times } from './shapes.mjs';

export function coin(x, y, radius, { rotate = 0 } = {}) {
  const faces = [
    circle(0, 3, 30, { fill: '#B06E10' }),
    circle(0, 0, 30, { fill: gradients.gold }),
    circle(0, 0, 23.5, { fill: '#FFD04F', stroke: '#D88E16', strokeWidth: 2 }),
    glyph('rupee', 0, 0.5, { size: 35, colour: '#8A4F06', strokeWidth: 3.6 }),
  ];
  return group(faces, { x, y, rotate, scale: radius / 30, filter: shadows.small });
}

/** `count` coins seen from the side; x, y is the middle of the lowest. */
export function coinStack(x, y, count, radius = 22) {
  const level = (index) => y - index * radius * 0.3;
  const [edge, depth] = [radius * 0.27, radius * 0.4];
  const side = `v${edge}a${radius} ${depth} 0 0 0 ${2 * radius} 0v${-edge}Z`;
  return [
    times(count, (index) => [
      path(`M${x - radius} ${level(index)}${side}`, { fill: '#D98C14', stroke: '#94570A', strokeWidth: 0.8 }),
      ellipse(x, level(index), radius, depth, { fill: gradients.gold }),
    ]),
    ellipse(x, level(count - 1), radius * 0.68, radius * 0.25, { stroke: '#D88E16', strokeWidth: 1.4 }),
  ];
}

export const chipStyles = {
  1: { face: '#E9E6F2', edge: '#5F5880', label: '1' },
  5: { face: '#F0B429', edge: '#8A5A08', label: '5' },
  10: { face: '#2478E0', edge: '#123F8A', label: '10' },
  50: { face: '#18A45E', edge: '#0A5A33', label: '50' },
  100: { face: '#DE2F4C', edge: '#8A1029', label: '100' },
  500: { face: '#8A45E0', edge: '#4A1C8C', label: '500' },
  1000: { face: '#2E2A40', edge: '#14111F', label: '1K', spots: colours.gold },
  5000: { face: '#F08A1C', edge: '#8A4308', label: '5K' },
  blank: { face: '#14A3B0', edge: '#0A5560', label: '' },
};

/** `value` is a key of `chipStyles`; with `labelled` off the chip shows a spade. */
export function chip(value, x, y, radius, { labelled = true, rotate = 0 } = {}) {
  const { face, edge, label, spots = colours.white } = chipStyles[value];
  const spot = (index) => sector(38, 49.7, index * 45 - 9, index * 45 + 9, { fill: spots });
  const layers = [
    circle(0, 5, 50, { fill: edge, filter: shadows.small }),
    circle(0, 0, 50, { fill: face }),
    group(times(8, spot), { rotate }),
    circle(0, 0, 37.5, { fill: edge }),
    circle(0, 0, 49.2, { stroke: gradients.rim, strokeWidth: 1.6 }),
    circle(0, 0, 34.5, { fill: gradients.paper }),
    labelled
      ? text(label, 0, 0, { size: label.length > 2 ? 33 : 37, fill: edge, letterSpacing: -1 })
      : pip('bp', 0, 0, 36, edge),
  ];
  return group(layers, { x, y, scale: radius / 50 });
}
