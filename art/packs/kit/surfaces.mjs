// Nine-slice surfaces, knobs and rules.
import {
  blur,
  button,
  buttonKinds,
  centred,
  circle,
  clip,
  colours,
  gradients,
  halo,
  linear,
  nineSlice,
  path,
  patterns,
  picture,
  plate,
  rect,
  shadows,
} from '../../lib/index.mjs';

const slab = (width, height, style) =>
  nineSlice(width, height, plate(0, 0, width, height, { filter: shadows.panel, ...style }));

// The light falls outwards only, so that it does not veil what the glow surrounds.
const outside = path(
  'M-32-32H152V152H-32ZM22 1H98A21 21 0 0 1 119 22V98A21 21 0 0 1 98 119H22A21 21 0 0 1 1 98V22A21 21 0 0 1 22 1Z',
  { clipRule: 'evenodd' },
);
const glow = nineSlice(120, 120, [
  clip(outside, rect(-2, -2, 124, 124, { radius: 24, fill: '#FFCF4D', opacity: 0.85, filter: blur(10) })),
  rect(1, 1, 118, 118, { radius: 21, stroke: colours.gold, strokeWidth: 3 }),
]);

const knob = (kind) =>
  centred(96, 96, [
    circle(0, 0, 36, { fill: gradients[kind], filter: shadows.small }),
    circle(0, 0, 35, { stroke: gradients.rim, strokeWidth: 2 }),
  ]);

const ofEveryKind = Object.keys(buttonKinds).flatMap((kind) => [
  [`button-${kind}`, nineSlice(120, 88, button(0, 0, 120, 88, { kind }))],
  [`button-${kind}-down`, nineSlice(120, 88, button(0, 0, 120, 88, { kind, pressed: true }))],
  [
    `pill-${kind}`,
    slab(120, 72, { radius: 36, fill: gradients[kind], stroke: gradients.rim, filter: shadows.small }),
  ],
  [`knob-${kind}`, knob(kind)],
]);

const popUpHeader = clip(rect(0, 0, 1000, 200, { radius: 30 }), [
  halo(500, 0, 560, '#6A4CE0', { opacity: 0.42, height: 200 }),
]);

export default {
  ...Object.fromEntries(ofEveryKind),
  panel: slab(160, 240, { fill: gradients.panel, stroke: colours.line }),
  'panel-gold': slab(160, 240, { fill: gradients.panel, stroke: gradients.trim }),
  tile: slab(160, 154, {
    fill: gradients.indigo,
    stroke: gradients.rim,
    strokeWidth: 1.5,
    filter: shadows.small,
  }),
  bar: slab(160, 76, { radius: 22, fill: gradients.bar, stroke: colours.line }),
  'bar-gold': slab(160, 76, { radius: 22, fill: gradients.bar, stroke: gradients.trim }),
  rack: slab(160, 96, { radius: 48, fill: gradients.bar, stroke: gradients.trim }),
  well: nineSlice(
    120,
    120,
    plate(0, 0, 120, 120, {
      radius: 20,
      fill: colours.well,
      fillOpacity: 0.85,
      stroke: colours.line,
      strokeWidth: 2,
    }),
  ),
  glow,
  'pop-up': picture(
    240,
    400,
    plate(0, 0, 240, 400, {
      radius: 32,
      fill: gradients.panel,
      stroke: gradients.trim,
      strokeWidth: 3,
      filter: shadows.deep,
    }),
    { margin: 80 },
  ),
  'pop-up-light': picture(1000, 200, popUpHeader, { soft: true }),
  // One tile of the pattern; the Lattice control repeats it.
  lattice: picture(56, 56, rect(0, 0, 56, 56, { fill: patterns.lattice })),
  rule: picture(400, 2, rect(0, 0, 400, 2, { fill: gradients.rule })),
  shade: picture(8, 32, rect(0, 0, 8, 32, { fill: linear(['#02010F/0.5', '#02010F/0.14', '#02010F/0']) })),
  ring: centred(96, 96, circle(0, 0, 45.5, { stroke: gradients.trim, strokeWidth: 5 })),
};
