// The Jackpot Teen Patti room: the jackpot's crown. Cards and chips come from `cards`.
import { centred, gradients, icon, medallion } from '../lib/index.mjs';

export default {
  pictures: {
    emblem: centred(
      150,
      150,
      medallion(0, 0, 64, gradients.indigo, icon('crown-coin', 0, 2, 90, { fill: gradients.gold })),
    ),
  },
};
