// The Ludo board, its tokens and its sounds. Ships with the app: the game opens without a download.
import {
  chime,
  circle,
  clink,
  gradients,
  group,
  icon,
  knock,
  linear,
  melody,
  noise,
  path,
  picture,
  polygon,
  radial,
  rect,
  centred,
  shadows,
  sound,
  times,
  tone,
} from '../../lib/index.mjs';

/** Place colours in the board's default order: green, blue, yellow, red. */
const hues = {
  green: ['#7CF0A8', '#22C46E', '#0E8548'],
  blue: ['#8FC3FF', '#2F7BEA', '#1647A8'],
  yellow: ['#FFF0A0', '#FFCB2E', '#D99305'],
  red: ['#FF9AA8', '#EE3553', '#A8122F'],
};
const names = Object.keys(hues);
const cell = 44;
const frame = 15;
const size = 15 * cell;

const fillOf = (name) => linear(hues[name]);
const at = (column, row) => [frame + column * cell, frame + row * cell];

function star(cx, cy, r, style) {
  const points = times(10, (index) => {
    const radius = index % 2 ? r * 0.45 : r;
    const angle = (index * Math.PI) / 5 - Math.PI / 2;
    return [cx + radius * Math.cos(angle), cy + radius * Math.sin(angle)];
  });
  return polygon(points, style);
}

function square(column, row, style) {
  const [x, y] = at(column, row);
  return rect(x + 1.5, y + 1.5, cell - 3, cell - 3, { radius: 7, ...style });
}

/** One arm and yard, drawn for the top-left quarter and turned into place. */
function quarter(name) {
  const [x, y] = at(0, 0);
  const yard = 6 * cell;
  const lane = times(5, (index) => square(1 + index, 7, { fill: fillOf(name) }));
  const spots = [
    [2, 2],
    [4, 2],
    [2, 4],
    [4, 4],
  ].map(([column, row]) => {
    const [cx, cy] = [x + column * cell, y + row * cell];
    return [
      circle(cx, cy + 2, 25, { fill: '#02010F', fillOpacity: 0.18 }),
      circle(cx, cy, 25, { fill: radial(['#FFFFFF', hues[name][0]], { r: 0.8 }) }),
      circle(cx, cy, 25, { stroke: hues[name][2], strokeWidth: 2.5 }),
    ];
  });
  return [
    rect(x, y, yard, yard, { radius: 26, fill: fillOf(name) }),
    rect(x, y, yard, yard, { radius: 26, fill: gradients.gloss, fillOpacity: 0.5 }),
    rect(x + cell * 0.75, y + cell * 0.75, cell * 4.5, cell * 4.5, {
      radius: 22,
      fill: linear(['#FFFFFF', '#F1EEF8']),
      filter: shadows.small,
    }),
    spots,
    lane,
    square(1, 6, { fill: fillOf(name) }),
    star(...at(1.5, 6.5), 13, { fill: '#FFFFFF' }),
    polygon(
      [
        [frame + 0.5 * cell, frame + 7 * cell + 12],
        [frame + 0.5 * cell + 14, frame + 7.5 * cell],
        [frame + 0.5 * cell, frame + 8 * cell - 12],
      ],
      { fill: hues[name][1] },
    ),
  ];
}

function board() {
  const centre = frame + 7.5 * cell;
  const turned = (name, quarters) =>
    group(quarter(name), { rotate: 0, x: 0, y: 0 }).replace(
      '<g transform="',
      `<g transform="rotate(${quarters * 90} ${centre} ${centre}) `,
    );
  const plain = [];
  for (let column = 0; column < 15; ++column)
    for (let row = 0; row < 15; ++row) {
      const inArm = (column >= 6 && column <= 8) !== (row >= 6 && row <= 8);
      if (inArm) plain.push(square(column, row, { fill: linear(['#FFFFFF', '#EEEAF7']), stroke: '#D6D0EA' }));
    }
  const stars = [
    [2, 8],
    [6, 2],
    [12, 6],
    [8, 12],
  ].map(([column, row]) => star(...at(column + 0.5, row + 0.5), 14, { fill: '#B8B0D8' }));
  // The middle: one triangle of each colour pointing home.
  const [a, b] = [frame + 6 * cell, frame + 9 * cell];
  const triangles = [
    [
      [a, a],
      [a, b],
    ],
    [
      [a, a],
      [b, a],
    ],
    [
      [b, a],
      [b, b],
    ],
    [
      [a, b],
      [b, b],
    ],
  ].map(([p, q], index) =>
    polygon([p, q, [centre, centre]], {
      fill: fillOf(names[(index + 1) % 4]),
      stroke: '#FFFFFF',
      strokeWidth: 2,
    }),
  );
  return picture(
    size + 2 * frame,
    size + 2 * frame,
    [
      rect(0, 0, size + 2 * frame, size + 2 * frame, {
        radius: 30,
        fill: gradients.trim,
        filter: shadows.deep,
      }),
      rect(5, 5, size + 2 * frame - 10, size + 2 * frame - 10, { radius: 26, fill: '#F7F4FF' }),
      plain,
      stars,
      // quarters clockwise from the top left hold places 1, 2, 3 and 0
      names.map((name, place) => turned(name, (place + 3) % 4)),
      triangles,
      circle(centre, centre, 30, {
        fill: gradients.gold,
        stroke: '#94570A',
        strokeWidth: 2,
        filter: shadows.small,
      }),
      star(centre, centre, 17, { fill: '#FFFFFF' }),
    ],
    { margin: 40 },
  );
}

function token(name) {
  const [light, middle, dark] = hues[name];
  return centred(72, 84, [
    path('M-16 26Q0 36 16 26L10 -2H-10Z', { fill: linear([middle, dark]), filter: shadows.small }),
    path('M-19 24Q0 34 19 24Q0 16 -19 24Z', { fill: dark }),
    circle(0, -12, 16, {
      fill: radial([light, middle, dark], { cx: 0.38, cy: 0.35, r: 0.75 }),
      filter: shadows.small,
    }),
    circle(0, -12, 16, { stroke: '#FFFFFF', strokeWidth: 3 }),
    circle(-5, -17, 5, { fill: '#FFFFFF', fillOpacity: 0.7 }),
  ]);
}

const ring = centred(80, 80, [
  circle(0, 0, 30, { stroke: '#FFCF4D', strokeWidth: 5, filter: shadows.glow }),
  circle(0, 0, 30, { stroke: '#FFF3C4', strokeWidth: 2 }),
]);

const seat = (name) =>
  centred(120, 120, [
    circle(0, 0, 50, { fill: fillOf(name), stroke: gradients.trim, strokeWidth: 5, filter: shadows.panel }),
    circle(0, 0, 40, { fill: gradients.gloss, fillOpacity: 0.6 }),
  ]);

const emojis = [
  'grinning-face',
  'face-with-tears-of-joy',
  'smiling-face-with-heart-eyes',
  'angry-face',
  'thumbs-up',
  'party-popper',
];

const step = [knock(900, { volume: 0.6 }), tone(1320, 0.05, { volume: 0.25 })];

export default {
  builtin: true,
  pictures: {
    board: board(),
    ring,
    ...Object.fromEntries(names.map((name) => [`token-${name}`, token(name)])),
    ...Object.fromEntries(names.map((name) => [`seat-${name}`, seat(name)])),
    ...Object.fromEntries(
      emojis.map((name, index) => [`emoji${index + 1}`, centred(96, 96, icon(name, 0, 0, 84))]),
    ),
    star: centred(40, 40, star(0, 0, 16, { fill: gradients.gold, stroke: '#94570A', strokeWidth: 1.5 })),
  },
  sounds: {
    'step.wav': sound(step),
    'safe.wav': sound(chime('E6', 0.5)),
    'home.wav': sound(melody('C5 E5 G5 C6', 0.08, { ring: 0.9 })),
    'kill.wav': sound([noise(300, 2400, 0.25, { attack: 0.01, release: 0.2 }), knock(300, { at: 0.05 })]),
    'dice.wav': sound(times(7, (index) => clink(1300 + index * 90, 0.06, { at: index * 0.05, volume: 0.6 }))),
    'turn.wav': sound(chime('A5', 0.4)),
    'win.wav': sound([
      melody('C5 E5 G5 C6', 0.1),
      melody('E5 G5 C6 E6', 0.015, { at: 0.46, ring: 1.2, volume: 0.6 }),
    ]),
    'lose.wav': sound(melody('E4 D4 B3', 0.2, { ring: 0.8 })),
    'tick.wav': sound([knock(1400), knock(1000, { at: 0.5, volume: 0.8 })]),
    ...Object.fromEntries(
      ['C6', 'E6', 'G6', 'A5', 'D6', 'F6'].map((note, index) => [
        `emoji${index + 1}.wav`,
        sound(chime(note, 0.3)),
      ]),
    ),
    'music.wav': sound(
      times(8, (index) => [
        tone(['C3', 'A2', 'F2', 'G2'][index % 4], 2.2, {
          wave: 'triangle',
          attack: 0.5,
          release: 1,
          volume: 0.25,
          at: index * 2,
        }),
        melody(['E5 G5', 'C5 E5', 'A4 C5', 'B4 D5'][index % 4], 0.9, {
          at: index * 2 + 0.3,
          ring: 1.2,
          volume: 0.35,
        }),
      ]),
      { level: 0.4 },
    ),
  },
};
