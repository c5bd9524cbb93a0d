// The Andar Bahar room: the medallions of its two sides. Cards and chips come from `cards`.
import { areaBadge, gradients, icon, medallion } from '../lib/index.mjs';

const badge = (fill, name, size) =>
  areaBadge(medallion(0, 0, 64, fill, icon(name, 0, 2, 88, { fill: gradients.gold })), size);

/** The two sides cut at a size; the Andar Bahar Plus pack, which is downloaded on its own, draws them larger. */
export const sides = (size) => ({
  andar: badge(gradients.blue, 'temple-gate', size),
  bahar: badge(gradients.crimson, 'elephant-head', size),
});

// The room draws them 72 units wide.
export default { pictures: sides(72) };
