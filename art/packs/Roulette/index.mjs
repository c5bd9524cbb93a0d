// Roulette, both tables: the wooden table, the felt, the wheel in the layers that the 3D table stacks, the
// ball and the chips with their edges. Downloaded when a roulette table is first opened.
import {
  centred,
  chip,
  chipStyles,
  circle,
  halo,
  picture,
  rays,
  roundedOutline,
  sector,
  table,
  times,
} from '../../lib/index.mjs';
import { felt } from './felt.mjs';
import { depth, width } from './layout.mjs';
import { ball, bowl, pit, rotor, turret } from './wheel.mjs';

// The 3D table bets with the first six, the 2D table with 10 to 1000.
const chipValues = [1, 5, 10, 50, 100, 500];
const rackValues = [...chipValues, 1000];
// Felt units: the chips on the table, and their rims seen from the side as they stack.
const chipRadius = 26;

function edge(value) {
  const { edge: colour, face, spots = '#FFFFFF' } = chipStyles[value];
  return [
    circle(0, 0, chipRadius, { fill: colour, stroke: '#02010F', strokeOpacity: 0.5, strokeWidth: 1.5 }),
    times(8, (index) => sector(chipRadius - 5, chipRadius, index * 45 - 8, index * 45 + 8, { fill: spots })),
    circle(0, 0, chipRadius - 6, { fill: face, opacity: 0.55 }),
  ];
}

const tableOutline = roundedOutline(1880, 920, 120);

export default {
  pictures: {
    table: picture(1880, 920, table(tableOutline, { cloth: true, inlay: true }), { soft: true, margin: 40 }),
    felt: picture(width, depth, felt()),
    bowl: centred(560, 560, bowl()),
    pit: centred(380, 380, pit(), { soft: true }),
    rotor: centred(350, 350, rotor()),
    turret: centred(110, 110, turret()),
    ball: centred(32, 32, ball()),
    'win-burst': centred(
      420,
      420,
      [rays(0, 0, 200, { opacity: 0.2 }), halo(0, 0, 150, '#FFCF4D', { opacity: 0.5 })],
      {
        soft: true,
      },
    ),
    ...Object.fromEntries(
      rackValues.map((value) => [`chip-${value}`, centred(104, 104, chip(value, 0, 0, 38))]),
    ),
    ...Object.fromEntries(
      chipValues.map((value) => [`table-chip-${value}`, centred(60, 60, chip(value, 0, 0, chipRadius))]),
    ),
    ...Object.fromEntries(chipValues.map((value) => [`edge-${value}`, centred(60, 60, edge(value))])),
  },
};
