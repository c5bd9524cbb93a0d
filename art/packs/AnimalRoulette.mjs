// The Animal Roulette room: the ring of 24 lights, three for each animal, and the eight animals' medallions.
// Light i sits at 360 / 24 * i degrees clockwise from the top, as the scene places its lamps.
import {
  areaBadge,
  centred,
  circle,
  colours,
  gradients,
  halo,
  icon,
  medallion,
  polar,
  shadows,
  times,
} from '../lib/index.mjs';

/** In the order of the bet codes "1" to "8". */
export const animals = [
  ['tiger-head', gradients.crimson],
  ['snake', gradients.jade],
  ['shark-fin', gradients.blue],
  ['wolf-head', gradients.blue],
  ['feline', gradients.crimson],
  ['bear-head', gradients.jade],
  ['sperm-whale', gradients.blue],
  ['lion', gradients.crimson],
];

const LIGHTS = 24;
export const RING = { outer: 196, lamps: 164, lamp: 21, well: 128 };

const lamp = (index) => {
  const [name, fill] = animals[index % animals.length];
  const [x, y] = polar(RING.lamps, (360 / LIGHTS) * index);
  return [
    circle(x, y, RING.lamp, { fill, stroke: gradients.trim, strokeWidth: 2.5, filter: shadows.small }),
    icon(name, x, y, RING.lamp * 1.35, { fill: gradients.gold }),
  ];
};

export default {
  pictures: {
    ring: centred(440, 440, [
      circle(0, 0, RING.outer, { fill: gradients.wood, filter: shadows.deep }),
      circle(0, 0, RING.outer - 4, { stroke: gradients.trim, strokeWidth: 7 }),
      circle(0, 0, RING.outer - 14, { fill: gradients.panel }),
      times(LIGHTS * 2, (index) => {
        const [x, y] = polar(RING.outer - 9, (360 / (LIGHTS * 2)) * index + 3.75);
        return circle(x, y, 2.2, { fill: colours.gold, fillOpacity: 0.85 });
      }),
      circle(0, 0, RING.lamps + RING.lamp + 6, {
        stroke: colours.gold,
        strokeOpacity: 0.35,
        strokeWidth: 1.5,
      }),
      circle(0, 0, RING.lamps - RING.lamp - 6, {
        stroke: colours.gold,
        strokeOpacity: 0.35,
        strokeWidth: 1.5,
      }),
      circle(0, 0, RING.well, { fill: gradients.felt, stroke: gradients.trim, strokeWidth: 4 }),
      times(LIGHTS, lamp),
    ]),
    // The lit lamp: a gold glow with a bright rim, drawn over the lamp's own animal.
    light: centred(120, 120, [
      halo(0, 0, 54, '#FFCF4D', { opacity: 1 }),
      circle(0, 0, RING.lamp + 4, { stroke: '#FFF3C4', strokeWidth: 5, filter: shadows.glow }),
      circle(0, 0, RING.lamp + 1, { fill: '#FFF0B3', fillOpacity: 0.3 }),
    ]),
    ...Object.fromEntries(
      animals.map(([name, fill], index) => [
        `animal-${index + 1}`,
        areaBadge(medallion(0, 0, 64, fill, icon(name, 0, 2, 84, { fill: gradients.gold }))),
      ]),
    ),
    ...Object.fromEntries(
      animals.map(([name], index) => [
        `bead-${index + 1}`,
        centred(40, 40, icon(name, 0, 0, 30, { fill: gradients.gold })),
      ]),
    ),
  },
};
