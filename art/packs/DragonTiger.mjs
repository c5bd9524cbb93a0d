// The Dragon Tiger room: its two medallions. Cards and chips come from `cards`.
import { centred, gradients, icon, medallion } from '../lib/index.mjs';

const badge = (fill, name, nudge) =>
  centred(150, 150, medallion(0, 0, 64, fill, icon(name, nudge, 2, 92, { fill: gradients.gold })));

export default {
  pictures: {
    dragon: badge(gradients.blue, 'spiked-dragon-head', -2),
    tiger: badge(gradients.crimson, 'tiger-head', 0),
  },
};
