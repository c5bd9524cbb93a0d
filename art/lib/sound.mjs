// Sound recipes. A sound is a list of layers, each a chain of sox effects that starts `at` some second.
// A pitch is a frequency in Hz, a note ('C5', 'F#4') or a sweep between two frequencies ('200/800').

/** `level` is relative to the common loudness; only music should lower it. */
export const sound = (layers, { level = 1 } = {}) => ({ layers: [layers].flat(Infinity), level });

const layer = (effects, { at = 0, volume = 1, then }) => ({
  effects: [effects, then].filter(Boolean).join(' '),
  at,
  volume,
});

/** Without a `release` the layer rings out like something struck. */
function envelope(seconds, attack, release) {
  if (release) return `fade h ${attack} ${seconds} ${release}`;
  const fall = (seconds - attack - 0.001).toFixed(4);
  return `fade h ${attack} fade p 0 ${seconds} ${fall} fade t 0 ${seconds} ${fall} fade t 0 ${seconds} ${fall}`;
}

/** Options: `at`, `volume`, `wave` (sine, triangle, sawtooth, square), `attack`, `release`, `then` (more effects). */
export function tone(pitch, seconds, { wave = 'sine', attack = 0.003, release, ...placing } = {}) {
  return layer(`synth ${seconds} ${wave} ${pitch} gain -9 ${envelope(seconds, attack, release)}`, placing);
}

/** Noise between `low` and `high` Hz, with the options of `tone`. */
export function noise(low, high, seconds, { attack = 0.002, release, ...placing } = {}) {
  const band = `highpass ${low} lowpass ${high}`;
  return layer(`synth ${seconds} whitenoise gain -9 ${band} ${envelope(seconds, attack, release)}`, placing);
}

function hertz(note) {
  if (typeof note === 'number') return note;
  const [, name, octave] = note.match(/^([A-G]#?)(\d)$/);
  const semitone = 'C C# D D# E F F# G G# A A# B'.split(' ').indexOf(name);
  return 440 * 2 ** (octave - 4 + (semitone - 9) / 12);
}

/** A struck thing: each overtone, `[ratio, volume]`, dies sooner than the one below it. */
function struck(overtones) {
  return (pitch, seconds, { at = 0, volume = 1 } = {}) =>
    overtones.map(([ratio, share], index) =>
      tone((hertz(pitch) * ratio).toFixed(1), seconds / (index + 1), { at, volume: volume * share }),
    );
}

export const chime = struck([
  [1, 1],
  [2, 0.3],
  [3, 0.1],
]);
export const clink = struck([
  [1, 1],
  [1.51, 0.5],
  [2.76, 0.2],
]);

/** Wood or plastic being hit. */
export const knock = (frequency, { at = 0, volume = 1 } = {}) => [
  tone(`${Math.round(frequency)}/${Math.round(frequency * 0.7)}`, 0.07, { at, volume }),
  noise(frequency, frequency * 4, 0.025, { at, volume: volume * 0.7 }),
];

/** Chimes `notes` ('C5 E5 G5') one after another, `step` seconds apart. */
export const melody = (notes, step, { at = 0, ring = 0.6, volume = 1 } = {}) =>
  notes.split(' ').map((note, index) => chime(note, ring, { at: at + index * step, volume }));
