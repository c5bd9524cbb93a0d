// Backgrounds, ornaments, faces and the app's emblem.
import {
  card,
  centred,
  chip,
  circle,
  clip,
  coin,
  coinStack,
  colours,
  ellipse,
  faces,
  glyph,
  gradients,
  group,
  halo,
  icon,
  medallion,
  night,
  picture,
  portrait,
  rays,
  sector,
  shadows,
  spark,
  times,
} from '../../lib/index.mjs';

const round = (shapes) => centred(96, 96, clip(circle(0, 0, 47), shapes));

const nobody = [
  circle(0, 0, 48, { fill: gradients.indigo }),
  circle(0, -10, 17, { fill: colours.muted }),
  ellipse(0, 42, 32, 29, { fill: colours.muted }),
];

const spinner = (colour) =>
  centred(
    64,
    64,
    times(60, (step) => sector(23, 30, step * 5, step * 5 + 5.4, { fill: colour, opacity: step / 59 })),
  );

const emblem = [
  halo(0, 0, 190, '#FFCF4D', { opacity: 0.4, height: 160 }),
  card('bpk', -104, -14, { width: 104, rotate: -26 }),
  card('rsq', -44, -50, { width: 104, rotate: -10 }),
  card('bla', 44, -50, { width: 104, rotate: 10 }),
  card('rpa', 104, -14, { width: 104, rotate: 26 }),
  chip(500, -112, 76, 36, { labelled: false }),
  chip(100, 112, 76, 36, { labelled: false }),
  medallion(
    0,
    34,
    88,
    gradients.cardBack,
    icon('lotus', 0, 30, 118, { fill: gradients.gold, filter: shadows.small }),
  ),
  spark(-160, -104, 11),
  spark(168, -92, 8),
];

const notice = (name) =>
  centred(200, 160, [
    halo(0, 0, 100, '#8A6CF0', { opacity: 0.45, height: 80 }),
    circle(0, 0, 52, {
      fill: gradients.indigo,
      stroke: gradients.rim,
      strokeWidth: 2,
      filter: shadows.small,
    }),
    glyph(name, 0, 0, { size: 60, colour: colours.muted, strokeWidth: 2.4 }),
    spark(-68, -34, 8, { fill: colours.gold }),
    spark(70, 22, 6, { fill: colours.muted }),
    spark(56, -50, 5, { fill: colours.muted }),
  ]);

export default {
  night: picture(1680, 720, night(1680, 720), { soft: true }),
  'night-portrait': picture(720, 1680, night(720, 1680), { soft: true }),
  coin: centred(60, 60, coin(0, -1, 23)),
  'coin-large': centred(144, 144, coin(0, -3, 60)),
  coins: centred(160, 100, [
    coinStack(0, 8, 7, 26),
    coinStack(-46, 20, 4, 26),
    coinStack(46, 20, 5, 26),
    coinStack(0, 30, 2, 26),
  ]),
  rays: centred(800, 800, rays(0, 0, 400, { opacity: 0.3, count: 16, colour: '#FFE9A0' }), { soft: true }),
  halo: centred(400, 400, halo(0, 0, 200, '#FFCF4D', { opacity: 0.8 }), { soft: true }),
  sparkle: centred(48, 48, [halo(0, 0, 24, '#FFCF4D'), spark(0, 0, 20)]),
  spinner: spinner(colours.gold),
  'spinner-dark': spinner(colours.onGold),
  avatar: round(nobody),
  ...Object.fromEntries(faces.map((face, index) => [`face${index + 1}`, round(portrait(face, 0, 0, 96))])),
  empty: notice('doc'),
  offline: notice('wifi-off'),
  // Cut at the sizes they are drawn, two pixels to the unit as every picture: the login's and the loading
  // screen's, 300 by 240, and the loading pop-up's.
  emblem: centred(300, 240, group(emblem, { scale: 0.75 })),
  'emblem-small': centred(170, 136, group(emblem, { scale: 0.425 })),
};
