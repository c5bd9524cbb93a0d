// The Baccarat room. Its cards, chips and table come from `cards`; the pack holds its emblem.
import { centred, gradients, icon, medallion } from '../lib/index.mjs';

export default {
  pictures: {
    emblem: centred(
      150,
      150,
      medallion(0, 0, 64, gradients.jade, icon('card-random', 0, 2, 88, { fill: gradients.gold })),
    ),
  },
};
