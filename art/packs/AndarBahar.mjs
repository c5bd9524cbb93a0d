// The Andar Bahar room: the two medallions and the dealing shoe. Cards and chips come from `cards`.
import { card, centred, gradients, icon, medallion } from '../lib/index.mjs';

const badge = (fill, name) =>
  centred(150, 150, medallion(0, 0, 64, fill, icon(name, 0, 2, 88, { fill: gradients.gold })));

/** Also drawn in the Andar Bahar Plus pack, which is downloaded on its own. */
export const sides = {
  andar: badge(gradients.blue, 'temple-gate'),
  bahar: badge(gradients.crimson, 'elephant-head'),
  // A few backs, each a little behind the last, for the deck that the cards leave.
  shoe: centred(
    150,
    200,
    [0, 1, 2, 3].map((step) => card('back', 6 - step * 3, 6 - step * 3)),
  ),
};

export default { pictures: sides };
