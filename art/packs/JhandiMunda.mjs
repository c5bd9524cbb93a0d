// The Jhandi Munda room: six dice whose faces are its symbols, the tray they tumble in, and a medallion
// and a bead for each symbol. Symbols run in the order of the bet codes "1" to "6".
import {
  areaBadge,
  centred,
  circle,
  colours,
  ellipse,
  gradients,
  group,
  icon,
  medallion,
  pip,
  rect,
  shadows,
} from '../lib/index.mjs';

const gold = { fill: gradients.gold };
/** Each symbol drawn about 0, 0 at a size of about 60. */
const symbols = [
  (size) => pip('rp', 0, 0, size),
  (size) => pip('bp', 0, 0, size),
  (size) => pip('rs', 0, 0, size),
  (size) => pip('bl', 0, 0, size),
  (size, ink = colours.redSuit) => icon('imperial-crown', 0, 0, size * 1.1, { fill: ink }),
  (size, ink = colours.blackSuit) => icon('flying-flag', 0, 0, size * 1.1, { fill: ink }),
];
const fills = [
  gradients.crimson,
  gradients.blue,
  gradients.crimson,
  gradients.blue,
  gradients.jade,
  gradients.jade,
];

// A rolling die is drawn at most 73 units across, so the picture is cut at 74 rather than 100.
const die = (draw) =>
  centred(
    74,
    74,
    group(
      [
        rect(-34, -30, 68, 70, { radius: 15, fill: '#B3ABCF', filter: shadows.small }),
        rect(-34, -34, 68, 68, { radius: 15, fill: gradients.paper }),
        rect(-28, -28, 56, 56, { radius: 11, stroke: '#D8D2EA', strokeWidth: 1.5 }),
        draw(40),
      ],
      { scale: 0.74 },
    ),
  );

export default {
  pictures: {
    ...Object.fromEntries(symbols.map((draw, index) => [`die-${index + 1}`, die(draw)])),
    ...Object.fromEntries(
      symbols.map((draw, index) => [
        `symbol-${index + 1}`,
        areaBadge([
          medallion(0, 0, 64, fills[index], []),
          circle(0, 0, 42, { fill: gradients.paper, stroke: gradients.trim, strokeWidth: 3 }),
          draw(50),
        ]),
      ]),
    ),
    ...Object.fromEntries(
      symbols.map((draw, index) => [
        `bead-${index + 1}`,
        centred(40, 40, [circle(0, 0, 15, { fill: gradients.paper }), draw(20)]),
      ]),
    ),
    // The felt-lined tray where the dice rest and tumble, 420 by 130.
    tray: centred(460, 170, [
      ellipse(0, 12, 210, 62, { fill: '#02010F', fillOpacity: 0.4 }),
      rect(-210, -62, 420, 124, {
        radius: 60,
        fill: gradients.wood,
        stroke: gradients.trim,
        strokeWidth: 5,
        filter: shadows.panel,
      }),
      rect(-194, -48, 388, 96, {
        radius: 48,
        fill: gradients.felt,
        stroke: '#F2C862',
        strokeOpacity: 0.6,
        strokeWidth: 1.5,
      }),
    ]),
  },
};
