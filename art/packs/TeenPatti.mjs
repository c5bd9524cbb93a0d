// The Teen Patti tables. Cards, chips and the felt come from the shared card pack; this pack holds what
// the table alone plays.
import { melody, noise, sound } from '../lib/index.mjs';

export default {
  pictures: {},
  sounds: {
    'deal.wav': sound([
      noise(2000, 6000, 0.05, { volume: 0.4 }),
      noise(1500, 5000, 0.05, { at: 0.12, volume: 0.35 }),
      noise(1500, 5000, 0.05, { at: 0.24, volume: 0.3 }),
    ]),
    'turn.wav': sound([melody('G5 C6', 0.08, { ring: 0.4 })]),
  },
};
