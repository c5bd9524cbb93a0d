// The Andar Bahar room: the medallions of its two sides. Cards and chips come from `cards`.
import { centred, gradients, icon, medallion } from '../lib/index.mjs';

const badge = (fill, name) =>
  centred(150, 150, medallion(0, 0, 64, fill, icon(name, 0, 2, 88, { fill: gradients.gold })));

/** Also drawn in the Andar Bahar Plus pack, which is downloaded on its own. */
export const sides = {
  andar: badge(gradients.blue, 'temple-gate'),
  bahar: badge(gradients.crimson, 'elephant-head'),
};

export default { pictures: sides };
