// What the games share: cards, chips, dice, tables and bet areas. Ships with the app.
import {
  card,
  cardOutline,
  centred,
  chip,
  chipStyles,
  circle,
  colours,
  cutOf,
  die,
  gradients,
  halo,
  linear,
  nineSlice,
  ovalOutline,
  picture,
  pip,
  plate,
  ranks,
  roundedOutline,
  shadows,
  suits,
  table,
  times,
  wildBadge,
} from '../lib/index.mjs';

const codes = [
  ...Object.keys(suits).flatMap((suit) => ranks.map((rank) => suit + rank)),
  'jkr1',
  'jkr2',
  'back',
];
const areaFills = {
  blue: gradients.blue,
  green: gradients.jade,
  red: gradients.crimson,
  black: linear(['#3A3650', '#14121F']),
};
const goldEdge = { stroke: colours.gold, strokeWidth: 3 };

const area = (fill) =>
  nineSlice(160, 252, plate(0, 0, 160, 252, { fill, stroke: gradients.trim, filter: shadows.small }));

// At half the resolution: the felt's noise at full size made each a 4 MB picture, slow to decode and 17 MB
// in memory, while a room stretches it anyway.
const roomTable = picture(1456, 512, table(roundedOutline(1456, 512, 156), { cloth: true }), {
  margin: 80,
  soft: true,
});

// Cards (120 by 166), chips (76) and dice (80) are centred in a margin that holds their shadows.
const sets = [
  ...codes.map((code) => [code, centred(144, 190, card(code, 0, 0))]),
  ...Object.entries(suits).map(([suit, name]) => [name, centred(64, 64, pip(suit, 0, 0, 62))]),
  ...Object.keys(chipStyles).map((value) => [`chip-${value}`, centred(104, 104, chip(value, 0, 0, 38))]),
  ...times(6, (index) => [`die${index + 1}`, centred(120, 120, die(index + 1, 0, 0, 80))]),
  ...Object.entries(areaFills).map(([name, fill]) => [`area-${name}`, area(fill)]),
];

export default {
  builtin: true,
  pictures: {
    ...Object.fromEntries(sets),
    'card-glow': centred(
      200,
      246,
      cardOutline({ fill: colours.gold, ...goldEdge, filter: shadows.glow }, -2),
    ),
    'card-slot': centred(
      144,
      190,
      cardOutline({ fill: '#021F14', fillOpacity: 0.45, ...goldEdge, strokeDasharray: '10 10' }, 1),
    ),
    wild: centred(44, 44, wildBadge(0, 0, 20)),
    'chip-glow': centred(152, 152, [
      halo(0, 2, 72, '#FFCF4D', { opacity: 0.7 }),
      circle(0, 2, 43, { fill: '#FFE9A0', filter: shadows.glow }),
    ]),
    timer: centred(174, 174, [
      circle(0, 0, 54, {
        fill: gradients.bar,
        stroke: gradients.trim,
        strokeWidth: 2,
        filter: shadows.panel,
      }),
      circle(0, 0, 44, { stroke: colours.track, strokeWidth: 9 }),
    ]),
    // The long table in five parts that RoomTable lays edge to edge: the felt in the middle, where nothing
    // is transparent, comes out opaque, so that it is drawn without blending and hides what lies under it;
    // the four edges around it keep the rounded ends and the shadow.
    'room-table-felt': cutOf(roomTable, 60, 50, 1336, 412),
    'room-table-top': cutOf(roomTable, -80, -80, 1616, 130),
    'room-table-bottom': cutOf(roomTable, -80, 462, 1616, 130),
    'room-table-left': cutOf(roomTable, -80, 50, 140, 412),
    'room-table-right': cutOf(roomTable, 1396, 50, 140, 412),
    'oval-table': picture(1512, 632, table(ovalOutline(1512, 632), { cloth: true }), {
      margin: 80,
      soft: true,
    }),
  },
};
