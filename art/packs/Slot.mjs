// The slot machine: its cabinet, reels, five symbols, pay-line marks and sounds. Downloaded with the game.
import {
  centred,
  chime,
  circle,
  clink,
  colours,
  gradients,
  group,
  halo,
  icon,
  knock,
  linear,
  melody,
  noise,
  picture,
  plate,
  radial,
  rays,
  rect,
  shadows,
  sound,
  spark,
  text,
  times,
  tone,
} from '../lib/index.mjs';

const reel = { width: 148, height: 354 };
const cabinet = { width: 920, height: 470 };

/** A symbol's face: art centred on a soft disc of its colour. */
const face = (colour, art) =>
  centred(132, 116, [halo(0, 0, 58, colour, { opacity: 0.5, height: 52 }), art], { soft: false });

const wild = () => [
  rays(0, 0, 60, { opacity: 0.35, colour: '#FFE9A0', count: 16 }),
  plate(-58, -30, 116, 60, {
    radius: 16,
    fill: gradients.gold,
    stroke: gradients.trim,
    filter: shadows.small,
  }),
  text('WILD', 0, 0, { size: 30, weight: 900, fill: colours.onGold }),
  spark(-50, -30, 9),
  spark(52, 26, 7),
];

const scatter = () => [
  circle(0, 0, 46, {
    fill: radial(['#B57BFF', '#6A2BC8', '#2A0E6E']),
    stroke: gradients.trim,
    strokeWidth: 3,
  }),
  icon('glowing-star', 0, 0, 66),
];

/** The frame around the reels: a lit marquee over a gold-trimmed body. */
function frame() {
  const { width, height } = cabinet;
  const bulbs = (count, y) =>
    times(count, (index) => {
      const x = 40 + (index * (width - 80)) / (count - 1);
      return [halo(x, y, 14, '#FFCF4D', { opacity: 0.7 }), circle(x, y, 5, { fill: '#FFF3C4' })];
    });
  return [
    plate(0, 0, width, height, {
      radius: 40,
      fill: linear(['#7E1237', '#4A0A24', '#2A0616']),
      stroke: gradients.trim,
      strokeWidth: 6,
      filter: shadows.deep,
    }),
    plate(14, 14, width - 28, height - 28, { radius: 30, fill: 'none', stroke: '#FFD666', strokeWidth: 1.5 }),
    bulbs(17, 26),
    bulbs(17, height - 26),
    plate(52, 50, width - 104, height - 100, {
      radius: 22,
      fill: '#0C0A2B',
      stroke: gradients.trim,
      strokeWidth: 4,
    }),
  ];
}

/** A reel's ivory face, darker towards the top and bottom where the cylinder turns away. */
const reelFace = () =>
  rect(0, 0, reel.width, reel.height, {
    radius: 10,
    fill: linear(['#8C86B8', '#E9E6F7', '#FFFFFF', '#E9E6F7', '#8C86B8']),
  });

const reelShade = () => [
  rect(0, 0, reel.width, reel.height, {
    radius: 10,
    fill: linear(['#05031A/0.7', '#05031A/0', '#05031A/0', '#05031A/0', '#05031A/0.7']),
  }),
  rect(0, 0, reel.width, reel.height, { radius: 10, stroke: '#9A6414', strokeWidth: 2 }),
];

const spinLoop = () =>
  times(16, (index) => knock(1900 - (index % 4) * 120, { at: index * 0.06, volume: 0.35 }));

export default {
  pictures: {
    'symbol-a': face('#FF4D6A', icon('cherries', 0, 4, 84)),
    'symbol-b': face('#FFCF4D', icon('bell', 0, 2, 84)),
    'symbol-c': face('#4DC3FF', icon('gem-stone', 0, 2, 84)),
    'symbol-wild': face('#FFCF4D', wild()),
    'symbol-scatter': face('#8A45E0', scatter()),
    cabinet: picture(cabinet.width, cabinet.height, frame(), { margin: 40 }),
    reel: picture(reel.width, reel.height, reelFace()),
    'reel-shade': picture(reel.width, reel.height, reelShade()),
    'cell-glow': centred(160, 140, [
      halo(0, 0, 78, '#FFCF4D', { opacity: 0.55, height: 68 }),
      rect(-64, -56, 128, 112, { radius: 18, stroke: '#FFE9A0', strokeWidth: 4 }),
    ]),
    sparkle: centred(48, 48, [halo(0, 0, 24, '#FFCF4D'), spark(0, 0, 18)]),
    coin: centred(64, 64, [
      circle(0, 0, 26, { fill: gradients.gold, stroke: '#94570A', strokeWidth: 3 }),
      text('₹', 0, 0, { size: 28, weight: 900, fill: '#94570A' }),
    ]),
    rays: centred(520, 520, rays(0, 0, 260, { opacity: 0.22, colour: '#FFE9A0', count: 18 }), { soft: true }),
    marquee: centred(420, 84, [
      plate(-200, -36, 400, 72, {
        radius: 36,
        fill: gradients.panel,
        stroke: gradients.trim,
        strokeWidth: 3,
        filter: shadows.panel,
      }),
    ]),
    'line-dot': centred(20, 20, circle(0, 0, 6, { fill: '#FFF3C4', stroke: '#E3AC3C', strokeWidth: 2 })),
  },
  sounds: {
    'reels.wav': sound(spinLoop()),
    'reel-stop.wav': sound([knock(420, { volume: 0.8 }), noise(300, 1200, 0.06, { volume: 0.3 })]),
    'no-win.wav': sound([
      tone('G3', 0.25, { wave: 'triangle', volume: 0.6 }),
      tone('D3', 0.4, { wave: 'triangle', at: 0.18, volume: 0.6 }),
    ]),
    'coins.wav': sound(
      times(8, (index) => clink(2000 + index * 90, 0.22, { at: index * 0.07, volume: 0.7 })),
    ),
    'free-spins.wav': sound(melody('C5 E5 G5 C6', 0.09, { ring: 0.6 })),
    'jackpot-coins.wav': sound([
      chime('G5', 0.8),
      ...times(6, (index) => clink(2400, 0.2, { at: 0.1 + index * 0.1 })),
    ]),
  },
};
