// The lobby's game tiles: a lit sky, the game's centrepiece, and a shade at the foot for the live name.
import {
  card,
  chip,
  circle,
  clip,
  coin,
  coinStack,
  colours,
  die,
  ellipse,
  gradients,
  group,
  icon,
  medallion,
  path,
  picture,
  polar,
  radial,
  rays,
  rect,
  sector,
  shadows,
  spark,
  text,
  times,
} from '../../lib/index.mjs';

const WIDTH = 204;
const HEIGHT = 198;

function tile(sky, art) {
  const outline = rect(0, 0, WIDTH, HEIGHT, { radius: 24 });
  return picture(WIDTH, HEIGHT, [
    clip(outline, [
      rect(0, 0, WIDTH, HEIGHT, { fill: radial(sky.split(' '), { cy: 0.3, r: 0.85 }) }),
      rays(102, 76, 170),
      rect(0, 104, WIDTH, 94, { fill: gradients.scrim }),
      spark(20, 22, 7),
      spark(186, 18, 5),
      group(art, { x: 102, y: 74 }),
    ]),
    rect(1, 1, WIDTH - 2, HEIGHT - 2, {
      radius: 23,
      stroke: gradients.trim,
      strokeWidth: 2,
      strokeOpacity: 0.9,
    }),
  ]);
}

const fan = (codes, { width = 70, spread = 42, tilt = 18, y = 0 } = {}) =>
  codes.map((code, index) => {
    const offset = index - (codes.length - 1) / 2;
    return card(code, offset * spread, y + Math.abs(offset) * 10 - 6, { width, rotate: offset * tilt });
  });

function wheel(radius, { flat = false } = {}) {
  const pockets = 21;
  const inner = radius * 0.84;
  const slices = times(pockets, (index) =>
    sector(0, inner, (index * 360) / pockets, ((index + 1) * 360) / pockets, {
      fill: index === 0 ? '#18A45E' : index % 2 ? '#DE2F4C' : '#17152E',
      stroke: colours.gold,
      strokeWidth: 1,
    }),
  );
  const spokes = times(4, (index) => {
    const [x, y] = polar(radius * 0.3, index * 90);
    return [
      path(`M0 0L${x} ${y}`, { stroke: gradients.gold, strokeWidth: 4 }),
      circle(x, y, 5, { fill: gradients.gold }),
    ];
  });
  const [ballX, ballY] = polar(radius * 0.72, -54);
  return [
    circle(0, 0, radius, {
      fill: gradients.wood,
      stroke: gradients.trim,
      strokeWidth: 4,
      filter: shadows.panel,
    }),
    slices,
    circle(0, 0, radius * 0.62, {
      fill: '#000000',
      fillOpacity: 0.25,
      stroke: colours.gold,
      strokeWidth: 1.2,
    }),
    circle(0, 0, radius * 0.47, {
      fill: flat ? gradients.crimson : gradients.wood,
      stroke: gradients.trim,
      strokeWidth: 3,
    }),
    group(spokes, { rotate: 25 }),
    circle(0, 0, radius * 0.13, { fill: gradients.gold, filter: shadows.small }),
    circle(ballX, ballY, 6, { fill: colours.white, filter: shadows.small }),
  ];
}

function ball(x, y, radius, sky, number) {
  return [
    circle(x, y, radius, {
      fill: radial(sky.split(' '), { cx: 0.35, cy: 0.28, r: 0.8 }),
      filter: shadows.small,
    }),
    circle(x, y, radius * 0.54, { fill: gradients.paper }),
    text(number, x, y + 10, { size: 28, fill: colours.blackSuit }),
    ellipse(x - radius * 0.42, y - radius * 0.6, radius * 0.3, radius * 0.12, {
      fill: colours.white,
      opacity: 0.6,
    }),
  ];
}

function reels() {
  const windows = [-50, 0, 50].map((x) => [
    rect(x - 23, -24, 46, 64, { radius: 7, fill: gradients.paper }),
    text('7', x, 26, { size: 54, weight: 900, fill: colours.redSuit }),
  ]);
  const bulbs = times(7, (index) =>
    [-33, 49].map((y) => circle(-66 + index * 22, y, 2.4, { fill: colours.white })),
  );
  return [
    rect(-84, -38, 168, 92, { radius: 18, fill: gradients.trim, filter: shadows.panel }),
    rect(-77, -28, 154, 72, { radius: 10, fill: '#3A0A2E' }),
    windows,
    bulbs,
    icon('crown', 0, -52, 50, { filter: shadows.small }),
  ];
}

function ludo() {
  const homes = ['#DE2F4C', '#18A45E', '#F5B81E', '#2478E0'].map((colour, index) =>
    group(
      [
        rect(-53, -53, 39, 39, { radius: 7, fill: colour }),
        rect(-46, -46, 25, 25, { radius: 5, fill: colours.white }),
        times(4, (piece) =>
          circle(-39 + (piece % 2) * 11, -39 + Math.floor(piece / 2) * 11, 4, { fill: colour }),
        ),
        path('M0 0L-14 -14V14Z', { fill: colour }),
      ],
      { rotate: index * 90 },
    ),
  );
  return [
    group(
      [
        rect(-56, -56, 112, 112, {
          radius: 12,
          fill: gradients.paper,
          stroke: gradients.trim,
          strokeWidth: 4,
          filter: shadows.panel,
        }),
        homes,
      ],
      { x: -14, rotate: -10 },
    ),
    die(5, 54, 30, 48, { rotate: 16 }),
  ];
}

const sevenMedal = (fill, label) => [
  circle(0, -10, 52, { fill, stroke: gradients.trim, strokeWidth: 4, filter: shadows.panel }),
  text(label, 0, 20, { size: 84, weight: 900, fill: gradients.gold }),
];

const arrow = (x, y, up) =>
  path(up ? `M${x} ${y}l12 17h-24Z` : `M${x} ${y}l12 -17h-24Z`, {
    fill: colours.white,
    stroke: colours.white,
    strokeWidth: 4,
    strokeLinejoin: 'round',
    filter: shadows.small,
  });

const silhouette = (name, fill, x, y, radius, size) =>
  medallion(x, y, radius, fill, icon(name, x, y, size, { fill: gradients.gold, filter: shadows.small }));

const emojiMedal = (name, fill, x, y, radius) =>
  medallion(x, y, radius, fill, icon(name, x, y, radius * 1.4));

const tiles = {
  'point-rummy': tile('#2FD68C #0C8050 #053B2B', fan(['rpj', 'rpq', 'rpk'], { width: 74 })),
  'pool-rummy': tile('#4DD4E8 #127A9C #062B45', [
    fan(['bp10', 'bpj', 'bpq', 'bpk'], { width: 62, spread: 30, tilt: 14 }),
    chip(500, 60, 44, 22, { labelled: false }),
  ]),
  'deal-rummy': tile('#FFA0A8 #DE2F4C #5C0A20', [
    fan(['rs7', 'rs8', 'rs9'], { width: 70 }),
    coinStack(-62, 50, 4, 18),
    coinStack(64, 52, 3, 18),
  ]),
  'practice-rummy': tile('#C4BFEE #5E57B0 #231E5E', [
    fan(['bla', 'bl2', 'bl3'], { width: 70 }),
    icon('graduation-cap', 56, -44, 56, { filter: shadows.small }),
  ]),
  'tournament-rummy': tile('#FFB03A #A85A0C #3D1A05', [
    card('rpa', -50, 10, { width: 58, rotate: -16 }),
    card('bpa', 50, 10, { width: 58, rotate: 16 }),
    icon('trophy', 0, -6, 112, { filter: shadows.panel }),
  ]),
  'teen-patti': tile('#FF6078 #B8163E #520A26', [
    fan(['bla', 'rsa', 'bpa'], { width: 74 }),
    coin(-64, 44, 19, { rotate: -14 }),
    coin(-38, 54, 14, { rotate: 12 }),
  ]),
  'jackpot-teen-patti': tile('#FFCF4D #C2410C #4A0D0D', [
    fan(['rpk', 'rpq', 'rpj'], { width: 62, spread: 36 }),
    coinStack(-30, 58, 4, 20),
    coinStack(28, 60, 3, 20),
    icon('crown', 0, -52, 54, { filter: shadows.small }),
    spark(70, -40, 10),
  ]),
  poker: tile('#7C8CD8 #36418F #161B4A', [
    card('bpk', -24, -2, { width: 76, rotate: -12 }),
    card('rpa', 24, -2, { width: 76, rotate: 12 }),
    chip(500, -60, 40, 24, { labelled: false }),
    chip(100, 60, 40, 24, { labelled: false }),
  ]),
  'andar-bahar': tile('#58A8FF #2250C8 #111E66', [
    card('back', -50, 8, { width: 62, rotate: -14 }),
    card('back', 50, 8, { width: 62, rotate: 14 }),
    card('rs9', 0, -4, { width: 78, glowing: true }),
  ]),
  'andar-bahar-plus': tile('#8CB8FF #3356D6 #14145E', [
    card('back', -48, 8, { width: 60, rotate: -14 }),
    card('bpq', 0, -4, { width: 76, glowing: true }),
    card('back', 48, 8, { width: 60, rotate: 14 }),
    circle(60, -44, 22, {
      fill: gradients.gold,
      stroke: colours.white,
      strokeWidth: 2,
      filter: shadows.small,
    }),
    path('M60 -56V-32M48 -44H72', { stroke: colours.onGold, strokeWidth: 6, strokeLinecap: 'round' }),
  ]),
  baccarat: tile('#3FD0B0 #0E7C6B #06342E', [
    card('bp9', -26, -4, { width: 72, rotate: -10 }),
    card('rp8', 26, -4, { width: 72, rotate: 10 }),
    chip(1000, 0, 48, 24, { labelled: false }),
  ]),
  'dragon-tiger': tile('#FFB03A #D0501A #5E0F14', [
    silhouette('spiked-dragon-head', gradients.blue, -40, -12, 48, 64),
    silhouette('tiger-head', gradients.crimson, 42, 16, 48, 72),
  ]),
  'seven-up-down': tile('#A6E04A #3A9428 #0F4520', [
    sevenMedal('#06301A', '7'),
    die(3, -56, 34, 48, { rotate: -16 }),
    die(4, 56, 34, 48, { rotate: 14 }),
    arrow(-75, -34, true),
    arrow(75, -16, false),
  ]),
  'head-tail': tile('#FFE08A #C98A12 #4A2A06', [
    coin(-20, -4, 48, { rotate: -12 }),
    coin(42, 30, 30, { rotate: 20 }),
    spark(-74, -40, 9),
  ]),
  'red-black': tile('#FF6078 #7A1030 #17152E', [
    card('rpa', -30, 0, { width: 74, rotate: -12 }),
    card('bpa', 30, 0, { width: 74, rotate: 12 }),
  ]),
  'jhandi-munda': tile('#F5B3FF #A02BE0 #3F0C63', [
    group(
      [
        rect(-30, -30, 60, 60, { radius: 14, fill: gradients.paper, filter: shadows.small }),
        icon('crown', 0, 0, 44),
      ],
      {
        x: -34,
        y: -6,
        rotate: -12,
      },
    ),
    group(
      [
        rect(-30, -30, 60, 60, { radius: 14, fill: gradients.paper, filter: shadows.small }),
        icon('anchor', 0, 0, 44),
      ],
      {
        x: 38,
        y: 14,
        rotate: 14,
      },
    ),
    group(
      [
        rect(-22, -22, 44, 44, { radius: 10, fill: gradients.paper, filter: shadows.small }),
        icon('heart-suit', 0, 0, 30),
      ],
      {
        x: 10,
        y: -48,
        rotate: 6,
      },
    ),
  ]),
  'colour-wheel': tile('#9A84FF #5330CC #22126B', [
    ball(0, -30, 36, '#E9A8FF #A02BE0 #56108C', '0'),
    ball(-50, 4, 35, '#9CF7C4 #18A45E #0A5A33', '3'),
    ball(50, 4, 35, '#FFA0A8 #DE2F4C #8A1029', '8'),
  ]),
  'colour-period': tile('#6CF0A8 #1E9E68 #053B2B', [
    ball(-42, 8, 34, '#9CF7C4 #18A45E #0A5A33', '5'),
    ball(40, 8, 34, '#FFA0A8 #DE2F4C #8A1029', '2'),
    icon('stopwatch', 0, -40, 62, { filter: shadows.small }),
  ]),
  crash: tile('#FF8A5A #B8361E #520A26', [
    path('M-84 52Q-10 46 60 -30', {
      stroke: gradients.gold,
      strokeWidth: 6,
      strokeLinecap: 'round',
      filter: shadows.small,
    }),
    icon('airplane', 52, -34, 74, { rotate: -18, filter: shadows.panel }),
    spark(-40, 30, 9),
    spark(10, 6, 6),
  ]),
  roulette: tile('#25C9D0 #0B6E8C #082F52', [
    wheel(66),
    chip(100, -66, 42, 21, { labelled: false }),
    chip(1000, 66, 44, 19, { labelled: false }),
  ]),
  'roulette-2d': tile('#FF8FA3 #9C1236 #3A0A2E', [
    group(wheel(58, { flat: true }), { rotate: 30 }),
    chip(50, -62, 44, 20, { labelled: false }),
    chip(10, 64, 40, 18, { labelled: false }),
  ]),
  'animal-roulette': tile('#B6E36A #4F8A1E #1C3A0A', [
    emojiMedal('lion', gradients.crimson, -44, 6, 38),
    emojiMedal('elephant', gradients.blue, 44, 6, 38),
    emojiMedal('panda', gradients.jade, 0, -34, 34),
  ]),
  'car-roulette': tile('#7ADCFF #1C7FC0 #0A2E55', [
    circle(0, -4, 62, {
      stroke: gradients.trim,
      strokeWidth: 6,
      strokeDasharray: '14 8',
      filter: shadows.small,
    }),
    icon('racing-car', 0, -4, 104, { filter: shadows.panel }),
  ]),
  slots: tile('#F868DA #9A1BA8 #3F0C63', group(reels(), { y: 4 })),
  ludo: tile('#FFD95A #E0870F #7A3306', ludo()),
};

export default Object.fromEntries(Object.entries(tiles).map(([name, made]) => [`tile-${name}`, made]));
