// The colour wheel table: the ten-sector wheel, its pointer, and the balls and areas of both tables.
import {
  centred,
  circle,
  gradients,
  polar,
  polygon,
  rays,
  sector,
  shadows,
  text,
  times,
} from '../../lib/index.mjs';
import { coloursOf, fills, shared } from './drawing.mjs';

const RADIUS = 220;
const SECTOR = 36;

// Sector n is centred at n × 36 degrees clockwise from the top, where the pointer stands.
function wheel() {
  const sectors = times(10, (number) => {
    const [main, half] = coloursOf(number);
    const from = number * SECTOR - SECTOR / 2;
    return [
      sector(70, RADIUS - 22, from, from + SECTOR, { fill: fills[main] }),
      half && sector(RADIUS - 70, RADIUS - 22, from, from + SECTOR, { fill: fills[half] }),
      sector(70, RADIUS - 22, from, from + SECTOR, { stroke: '#FFF3C4', strokeWidth: 2, strokeOpacity: 0.7 }),
    ];
  });
  const numbers = times(10, (number) => {
    const [x, y] = polar(RADIUS - 48, number * SECTOR);
    return text(String(number), x, y, { size: 38, weight: 900, filter: shadows.small });
  });
  const studs = times(20, (index) => {
    const [x, y] = polar(RADIUS - 11, index * 18 + 9);
    return circle(x, y, 4.5, { fill: gradients.gold, filter: shadows.small });
  });
  return centred(2 * RADIUS + 40, 2 * RADIUS + 40, [
    circle(0, 0, RADIUS, { fill: gradients.wood, filter: shadows.deep }),
    circle(0, 0, RADIUS - 3, { stroke: gradients.trim, strokeWidth: 6 }),
    sectors,
    circle(0, 0, RADIUS - 22, { stroke: gradients.trim, strokeWidth: 4 }),
    studs,
    numbers,
    circle(0, 0, 72, { fill: gradients.bar, stroke: gradients.trim, strokeWidth: 4 }),
    rays(0, 0, 70, { opacity: 0.1 }),
  ]);
}

export default {
  pictures: {
    ...shared,
    wheel: wheel(),
    pointer: centred(64, 72, [
      polygon(
        [
          [-22, -26],
          [22, -26],
          [0, 26],
        ],
        { fill: gradients.gold, stroke: '#94570A', strokeWidth: 2, filter: shadows.panel },
      ),
      circle(0, -18, 6, { fill: '#FFF3C4' }),
    ]),
    // The lit sector of the drawn number, laid over the wheel at the pointer.
    lit: centred(2 * RADIUS + 40, 2 * RADIUS + 40, [
      sector(70, RADIUS - 22, -SECTOR / 2, SECTOR / 2, {
        fill: '#FFF0B3',
        fillOpacity: 0.45,
        stroke: '#FFCF4D',
        strokeWidth: 6,
        filter: shadows.glow,
      }),
    ]),
  },
};
