// The sounds that ship with the app, by file name.
import { chime, clink, knock, melody, noise, seededRandom, sound, times, tone } from './lib/index.mjs';

/** Slow chords under a music box. It swells from silence and returns to it, so the loop has no seam. */
function lounge() {
  const bar = 4;
  const bars = [
    ['C3 G3 B3 E4', 'E5 G5 B4 D5'],
    ['A2 E3 G3 C4', 'C5 E5 A4 B4'],
    ['F2 C3 A3 E4', 'A4 C5 E5 G5'],
    ['G2 D3 B3 E4', 'D5 B4 G4 A4'],
    ['E2 B2 G3 D4', 'G4 B4 D5 E5'],
    ['A2 E3 G3 C4', 'C5 B4 A4 E5'],
    ['D3 A3 C4 F4', 'F5 E5 C5 A4'],
    ['G2 D3 B3 F4', 'B4 D5 G4 D5'],
  ];
  const pad = { wave: 'triangle', attack: 0.9, release: 1.6, volume: 0.3, then: 'lowpass 900' };
  return bars.map(([chord, tune], index) => [
    chord.split(' ').map((note) => tone(note, bar + 1, { ...pad, at: index * bar })),
    melody(tune, 0.75, { at: index * bar + 0.5, ring: 2.2, volume: 0.5 }),
  ]);
}

function scatter(seed, count, seconds, hit) {
  const between = seededRandom(seed);
  return times(count, (index) =>
    hit(between, { at: ((index + between(0, 0.7)) / count) * seconds, volume: between(0.5, 1) }),
  );
}

const engine = (pitch, seconds, options) =>
  tone(pitch, seconds, {
    wave: 'sawtooth',
    attack: 0.15,
    release: 0.4,
    then: 'lowpass 900 tremolo 28 45',
    ...options,
  });

const growl = (pitch, seconds, flutter, options) => [
  engine(pitch, seconds, { attack: 0.06, then: `lowpass 1100 tremolo ${flutter} 75`, ...options }),
  noise(250, 1500, seconds, {
    attack: 0.08,
    release: seconds * 0.7,
    then: `tremolo ${flutter} 60`,
    ...options,
  }),
];

/** Pegs that pass ever more slowly. */
const slowingPegs = times(40, (index) =>
  knock(1100 - index * 6, { at: index * 0.045 + index ** 3 * 0.000035 }),
);

export default {
  'background.mp3': sound(lounge(), { level: 0.4 }),
  'button-click.wav': sound([tone('760/520', 0.08), noise(1500, 4000, 0.015, { volume: 0.25 })]),
  'input-click.mp3': sound([tone('980/1240', 0.06), tone(1480, 0.05, { at: 0.03, volume: 0.4 })]),
  'win.mp3': sound([
    melody('C5 E5 G5 C6', 0.1),
    melody('E5 G5 C6 E6', 0.015, { at: 0.46, ring: 1.2, volume: 0.6 }),
  ]),
  'lost.mp3': sound(melody('E4 D4 B3', 0.2, { ring: 0.8 })),
  'place-bet.mp3': sound(melody('G4 C5 E5', 0.11, { ring: 0.7 })),
  'stop-bet.mp3': sound([chime('A5', 0.35), chime('D5', 0.9, { at: 0.17 })]),
  'highlight-win.wav': sound(melody('G5 B5 D6 G6 D6 G6', 0.065, { ring: 0.45 })),
  'ticking.wav': sound([knock(1400), knock(1000, { at: 0.5, volume: 0.8 })]),
  'card-flip.mp3': sound([
    noise(1200, 5000, 0.12, { attack: 0.05, release: 0.06 }),
    knock(420, { at: 0.1, volume: 0.6 }),
  ]),
  'coin-drop-sound.mp3': sound([clink(2100, 0.14), clink(2350, 0.24, { at: 0.07, volume: 0.7 })]),
  'coin-distribute.mp3': sound(scatter(3, 14, 0.85, (between, hit) => clink(between(1700, 2900), 0.2, hit))),
  'coin-flip.mp3': sound([
    clink(1850, 0.3),
    tone(2790, 1, { volume: 0.5, then: 'tremolo 16 90' }),
    clink(2200, 0.25, { at: 0.95, volume: 0.7 }),
  ]),
  'diceplay.mp3': sound(scatter(8, 13, 0.9, (between, hit) => knock(between(500, 1100), hit))),
  // Five hops of the ball into its pocket, one every 0.26 s, each softer than the last.
  'ball-bounce.wav': sound(
    times(5, (index) => [
      knock(1700 - index * 90, { at: 0.26 * (index + 1) - 0.02, volume: 1 - index * 0.16 }),
      clink(3600 - index * 120, 0.05, { at: 0.26 * (index + 1) - 0.02, volume: 0.35 - index * 0.05 }),
    ]),
  ),
  'spin-wheel.mp3': sound([slowingPegs, noise(150, 600, 3.8, { attack: 0.2, release: 3.2, volume: 0.5 })]),
  'spin-sound-slot.wav': sound(
    times(24, (index) => [
      knock(620, { at: index * 0.08, volume: 0.5 }),
      chime(['C5', 'E5', 'G5', 'A5'][index % 4], 0.16, { at: index * 0.08 }),
    ]),
  ),
  'plane-takeoff.wav': sound([
    engine('70/210', 2.4, { attack: 0.6, release: 1.1 }),
    noise(400, 2200, 2.4, { attack: 1.1, release: 1.2, volume: 0.8 }),
  ]),
  'plane-crash.wav': sound([
    tone('700/140', 0.35, { wave: 'triangle', volume: 0.4 }),
    tone('150/45', 0.8, { at: 0.12 }),
    noise(60, 900, 1.1, { at: 0.12, volume: 3 }),
  ]),
  'racing-car-sound-effect.mp3': sound([
    engine('80/190', 1),
    engine('130/250', 1.1, { at: 0.7 }),
    engine('240/110', 1.5, { at: 1.5, release: 1.1 }),
  ]),
  'dragon-shout.mp3': sound([
    growl('190/75', 1.3, 19),
    noise(900, 3500, 1.1, { at: 0.3, attack: 0.3, volume: 0.7 }),
  ]),
  'tiger-attack.mp3': sound([growl('110/170', 0.5, 34), growl('165/80', 0.75, 30, { at: 0.25 })]),
};
