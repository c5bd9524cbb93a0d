// Loose pictures that the sandbox serves in place of an operator's uploads, by path.
import {
  card,
  centred,
  coin,
  coinStack,
  colours,
  faces,
  gradients,
  halo,
  icon,
  linear,
  picture,
  portrait,
  rays,
  rect,
  seededRandom,
  shadows,
  spark,
  text,
} from './lib/index.mjs';

const sunburst = (width, height, x, y, sky) => [
  rect(0, 0, width, height, { fill: linear(sky) }),
  rays(x, y, Math.max(width, height) * 0.62, { opacity: 0.15, count: 16 }),
  halo(x, y, 180, '#FFCF4D'),
];

const treasure = (x, y, centrepiece) => [
  coinStack(x - 90, y + 72, 6, 27),
  coinStack(x + 92, y + 72, 5, 27),
  centrepiece,
  coinStack(x - 60, y + 88, 3, 27),
  coinStack(x + 64, y + 90, 2, 27),
  coin(x - 108, y - 62, 21, { rotate: -22 }),
  coin(x + 108, y - 74, 17, { rotate: 18 }),
  spark(x + 116, y - 8, 12),
  spark(x - 74, y - 98, 8),
  spark(x - 124, y, 7),
];

const prize = (emoji, x, y) => icon(emoji, x, y, 166, { filter: shadows.panel });
const headline = (words, x, y, size) =>
  text(words, x, y, { size, weight: 900, fill: gradients.gold, filter: shadows.small });

const banner = ([lead, big, tail], sky, centrepiece) =>
  picture(292, 496, [
    sunburst(292, 496, 146, 300, sky),
    text(lead, 146, 46, { size: 22, letterSpacing: 2 }),
    headline(big, 146, 102, 66),
    text(tail, 146, 158, { size: 28, letterSpacing: 1 }),
    treasure(146, 316, centrepiece),
  ]);

// Served at the size that the welcome pop-up shows it.
const notice = (title, line, sky, emoji) =>
  picture(
    800,
    440,
    [
      sunburst(800, 440, 590, 220, sky),
      headline(title, 250, 190, 72),
      text(line, 250, 256, { size: 32 }),
      treasure(600, 220, prize(emoji, 600, 214)),
    ],
    { soft: true },
  );

const aces = ['bla', 'rpa', 'bpa'].map((code, index) =>
  card(code, 102 + index * 44, index === 1 ? 304 : 314, { width: 98, rotate: (index - 1) * 16 }),
);

/** A payee's QR picture: it reads as one to the eye, though the sandbox encodes nothing in it. */
const payeeQr = (seed, caption) => {
  const [cells, cell, side] = [29, 12, 400];
  const chance = seededRandom(seed);
  const origin = (side - cells * cell) / 2;
  const finder = (column, row) => [
    rect(origin + column * cell, origin + row * cell, 7 * cell, 7 * cell, { fill: '#111' }),
    rect(origin + (column + 1) * cell, origin + (row + 1) * cell, 5 * cell, 5 * cell, { fill: '#FFF' }),
    rect(origin + (column + 2) * cell, origin + (row + 2) * cell, 3 * cell, 3 * cell, { fill: '#111' }),
  ];
  const inFinder = (column, row) =>
    ((column < 8 || column > cells - 9) && row < 8) || (column < 8 && row > cells - 9);
  const modules = [];
  for (let row = 0; row < cells; row++)
    for (let column = 0; column < cells; column++)
      if (!inFinder(column, row) && chance(0, 1) < 0.5)
        modules.push(rect(origin + column * cell, origin + row * cell, cell, cell, { fill: '#111' }));
  return picture(side, side + 48, [
    rect(0, 0, side, side + 48, { fill: '#FFF', radius: 16 }),
    modules,
    finder(0, 0),
    finder(cells - 7, 0),
    finder(0, cells - 7),
    text(caption, side / 2, side + 20, { size: 22, weight: 700, fill: '#2A1600' }),
  ]);
};

const avatars = faces.map((face, index) => [
  `avatars/avatar${index + 1}.png`,
  centred(128, 128, portrait(face, 0, 0, 128)),
]);

/** The poker rooms' pictures, served under "data/post/" as an operator's uploads would be. */
const rooms = [
  ['goa', 'beach-with-umbrella', ['#0B5560', '#0F8A7A', '#0A2E4E']],
  ['mumbai', 'cityscape-at-dusk', ['#6E0C2B', '#B8163E', '#3A0A2E']],
  ['delhi', 'classical-building', ['#5A3A05', '#A8700F', '#2E1A04']],
  ['macau', 'slot-machine', ['#3C0E7A', '#6018A6', '#1F0D5C']],
].map(([city, emoji, sky]) => [
  `rooms/room-${city}.png`,
  picture(160, 160, [
    rect(0, 0, 160, 160, { fill: linear(sky), radius: 28 }),
    rays(80, 86, 110, { opacity: 0.15, count: 12 }),
    halo(80, 86, 70, '#FFCF4D'),
    icon(emoji, 80, 84, 104, { filter: shadows.panel }),
  ]),
]);

export default {
  ...Object.fromEntries(avatars),
  ...Object.fromEntries(rooms),
  'banners/bonus.png': banner(
    ['COLLECT YOUR', 'DAILY', 'BONUS'],
    ['#3C0E7A', '#6018A6', '#1F0D5C'],
    prize('wrapped-gift', 146, 316),
  ),
  'banners/tournament.png': banner(
    ['JOIN A', 'RUMMY', 'TOURNAMENT'],
    ['#0B5560', '#0F8A7A', '#0A2E4E'],
    prize('trophy', 146, 316),
  ),
  'banners/refer.png': banner(
    ['BRING A FRIEND', 'REFER', 'AND EARN'],
    ['#6E0C2B', '#B8163E', '#3A0A2E'],
    aces,
  ),
  'notice-bonus.png': notice(
    'Daily Bonus',
    'Seven days, seven rewards',
    ['#3C0E7A', '#6018A6', '#1F0D5C'],
    'wrapped-gift',
  ),
  'notice-tournament.png': notice(
    'Tournaments',
    'Every evening at eight',
    ['#0B5560', '#0F8A7A', '#0A2E4E'],
    'trophy',
  ),
  'payee-qr.png': payeeQr(7, 'parlour.pay@okplay'),
  'usdt-qr.png': payeeQr(11, 'USDT · TRC20'),
  'agents/agent-asha.png': payeeQr(23, 'Asha Traders'),
  'agents/agent-ravi.png': payeeQr(31, 'Ravi Payments'),
  'welcome.png': picture(800, 440, [
    sunburst(800, 440, 590, 220, ['#3C0E7A', '#6018A6', '#1F0D5C']),
    headline('Welcome', 225, 180, 84),
    text('Your table is ready', 225, 256, { size: 36 }),
    text('Play for fun. Know your limit.', 225, 310, { size: 24, weight: 600, fill: colours.muted }),
    treasure(600, 220, prize('crown', 600, 214)),
  ]),
};
