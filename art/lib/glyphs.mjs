// Line glyphs for buttons and fields, drawn on a grid of 36 units about the origin.
import { colours } from './palette.mjs';
import { group, path, polar, times } from './shapes.mjs';

const ring = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
const dot = (x, y) => `M${x} ${y - 0.2}v0.4`;
const box = (x, y, w, h, r = 3) =>
  `M${x + r} ${y}h${w - 2 * r}q${r} 0 ${r} ${r}v${h - 2 * r}q0 ${r} ${-r} ${r}` +
  `h${2 * r - w}q${-r} 0 ${-r} ${-r}v${2 * r - h}q0 ${-r} ${r} ${-r}Z`;

const cogTooth = (at) => [polar(12, at - 15), polar(16, at - 9), polar(16, at + 9), polar(12, at + 15)];
const starPoint = (index) => polar(index % 2 ? 7.5 : 16, index * 36);
const speaker = 'M-15-5H-9L-1-12V12L-9 5H-15Z';
const notes = `M-4 9V-11L13-14V6${ring(-8.5, 9, 4.5)}${ring(8.5, 6, 4.5)}`;
const eye = `M-16 0Q-9-10 0-10T16 0Q9 10 0 10T-16 0Z${ring(0, 0, 4)}`;
const person = `${ring(-4, -7.5, 6.5)}M-16 14Q-16 4-4 4T8 14Z`;
const slash = 'M-14-14L14 14';

/** Simple marks need a heavier line to look as strong as the detailed ones. */
const marks = {
  back: 'M4-12L-8 0L4 12',
  next: 'M-4-12L8 0L-4 12',
  up: 'M-12 5L0-7L12 5',
  down: 'M-12-5L0 7L12-5',
  close: 'M-10-10L10 10M10-10L-10 10',
  plus: 'M-11 0H11M0-11V11',
  minus: 'M-11 0H11',
  check: 'M-11 1L-4 8L11-8',
  menu: 'M-12-10H12M-12 0H12M-12 10H12',
};

const symbols = {
  refresh: 'M11 5A12 12 0 1 1 10-7M12-14V-5H3',
  undo: 'M-7-13L-14-6L-7 1M-14-6H4A9.5 9.5 0 0 1 4 13H-6',
  repeat: 'M8-15L14-9L8-3M14-9H-7Q-14-9-14-2M-8 15L-14 9L-8 3M-14 9H7Q14 9 14 2',
  upload: 'M0 5V-14M-7-7L0-14L7-7M-13 3V13H13V3',
  download: 'M0-14V5M-7-2L0 5L7-2M-13 3V13H13V3',
  logout: 'M-2-14H-13V14H-2M-3 0H15M8-7L15 0L8 7',
  bell: 'M-14 9Q-10 4-10-4A10 10 0 0 1 10-4Q10 4 14 9ZM-3 15H3',
  sound: `${speaker}M6-5Q9 0 6 5M11-11Q18 0 11 11`,
  'sound-off': `${speaker}M6-5L16 5M16-5L6 5`,
  music: notes,
  'music-off': `${notes}M-15-14L16 15`,
  vibrate: `${box(-7, -14, 14, 28)}M-14-6V6M14-6V6`,
  clock: `${ring(0, 0, 15)}M0-8V1L6 5`,
  calendar: `${box(-14, -11, 28, 26)}M-14-2H14M-7-15V-8M7-15V-8`,
  doc: 'M-12-15H12V15L6 12L0 15L-6 12L-12 15ZM-5-6H5M-5 2H5',
  list: `M-5-10H14M-5 0H14M-5 10H14${dot(-13, -10)}${dot(-13, 0)}${dot(-13, 10)}`,
  chart: 'M-14-14V14H15M-6 7V0M2 7V-10M10 7V-4',
  user: `${ring(0, -7.5, 7)}M-13 15Q-13 5 0 5T13 15Z`,
  users: `${person}M8-13Q14-8 8-2M13 5Q17 8 17 14`,
  refer: `${person}M13-9V1M8-4H18`,
  gift: 'M-15-6H15V1H-15ZM-12 1V15H12V1M0-6V15M0-6C-14-8-7-21 0-6C7-21 14-8 0-6',
  help: 'M-13 2V-2A13 13 0 0 1 13-2V2M-15 0H-9V10H-15ZM9 0H15V10H9ZM13 10Q12 16 2 16',
  question: `${ring(0, 0, 15)}M-5-4C-5-10 5-10 5-4Q5-1 0 2${dot(0, 8)}`,
  info: `${ring(0, 0, 15)}M0-1V8${dot(0, -7)}`,
  warning: `M0-14L16 13H-16ZM0-4V2${dot(0, 7.5)}`,
  pen: 'M-12 12L-10 4L6-12L12-6L-4 10Z',
  cog: `M${times(8, (index) => cogTooth(index * 45))
    .flat()
    .join('L')}Z${ring(0, 0, 5)}`,
  copy: `${box(-5, -5, 19, 19)}M-11 5Q-14 5-14 2V-11Q-14-14-11-14H2Q5-14 5-11`,
  share: `${ring(-10, 0, 4.5)}${ring(9, -11, 4.5)}${ring(9, 11, 4.5)}M-6-2.5L5-8.5M-6 2.5L5 8.5`,
  send: 'M15-14L5 15L-2 3L-15-3ZM-2 3L15-14',
  chat: 'M-11-13H11Q15-13 15-9V4Q15 8 11 8H-1L-9 15V8H-11Q-15 8-15 4V-9Q-15-13-11-13Z',
  smile: `${ring(0, 0, 15)}M-7 4Q0 11 7 4${dot(-5, -4)}${dot(5, -4)}`,
  eye,
  'eye-off': eye + slash,
  lock: `${box(-12, -3, 24, 18)}M-7-3V-8A7 7 0 0 1 7-8V-3M0 4V8`,
  key: `${ring(-7, 7, 7)}M-2 2L13-13M8-8L14-2`,
  shield: 'M0-15L13-10V0Q13 11 0 16Q-13 11-13 0V-10ZM-5 0L-1 4L6-4',
  phone: `${box(-10, -16, 20, 32, 4)}M-2 10H2`,
  mail: `${box(-15, -11, 30, 22)}M-14-8L0 2L14-8`,
  camera: `M-15-8H-8L-5-13H5L8-8H15V13H-15Z${ring(0, 2, 5)}`,
  picture: `${box(-15, -13, 30, 26)}M-14 9L-5 0L3 8L8 3L14 9${ring(6, -5, 1.2)}`,
  id: `${box(-16, -12, 32, 24)}${ring(-6, -3, 2.5)}M-11 6Q-6 2-1 6M4-4H11M5 3H11`,
  bank: 'M-15-6L0-15L15-6ZM-10 0V8M0 0V8M10 0V8M-15 14H15',
  wallet: `${box(-15, -8, 30, 22)}M-13-8L8-15V-8M15-1H8A4 4 0 0 0 8 7H15`,
  rupee: 'M-9-13H10M-9-6H10M-9-13H-4C8-13 8 2-4 2H-8L5 14',
  crypto: `${ring(0, 0, 15)}M-7-6H7M0-6V9M-7 0Q0 3 7 0`,
  qr: 'M-14-14H-4V-4H-14ZM4-14H14V-4H4ZM-14 4H-4V14H-14ZM4 4H9V9H14V14M4 14V11M14 4h0',
  ticket: 'M-16-10H16V-4A4 4 0 0 0 16 4V10H-16V4A4 4 0 0 0-16-4ZM5-5V-3M5 3V5',
  trophy: 'M-8-14H8V-3A8 8 0 0 1-8-3ZM-8-10H-15Q-15-1-8-1M8-10H15Q15-1 8-1M0 5V14M-7 14H7',
  crown: 'M-12 12L-15-8L-6-1L0-13L6-1L15-8L12 12Z',
  star: `M${times(10, starPoint).join('L')}Z`,
  home: 'M-13-2L0-14L13-2V14H4V4H-4V14H-13Z',
  globe: `${ring(0, 0, 15)}M-15 0H15M0-15Q12 0 0 15Q-12 0 0-15`,
  search: `${ring(-3, -3, 10.5)}M5 5L14 14`,
  sort: 'M-7 13V-13M-14-6L-7-13L0-6M7-13V13M0 6L7 13L14 6',
  cards: `${box(-4, -14, 19, 26)}M-10-9L-16-7L-10 15L-5 14`,
  play: 'M-8-13L13 0L-8 13Z',
  pause: 'M-6-12V12M6-12V12',
  stop: box(-11, -11, 22, 22),
  bolt: 'M3-16L-11 3H-1L-3 16L11-3H1Z',
  trash: 'M-14-9H14M-5-9V-14H5V-9M-10-9L-9 15H9L10-9M-3-2V8M3-2V8',
  'wifi-off': `M-16-5Q0-18 16-5M-11 2Q0-7 11 2M-5 8Q0 4 5 8${dot(0, 14)}M-13-15L14 14`,
};

export const glyphNames = Object.keys({ ...marks, ...symbols });

export function glyph(name, x, y, { size = 40, colour = colours.white, strokeWidth } = {}) {
  const outline = marks[name] ?? symbols[name];
  if (!outline) throw new Error(`no glyph "${name}"`);
  const line = { stroke: colour, strokeWidth: strokeWidth ?? (name in marks ? 4.3 : 3) };
  return group(path(outline, line), { x, y, scale: size / 36 });
}
