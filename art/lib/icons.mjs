// Illustrations from the two installed icon sets.
import { createRequire } from 'node:module';
import { group } from './shapes.mjs';

const load = createRequire(import.meta.url);

/**
 * An icon centred on x, y. With a `fill` it is a silhouette from game-icons; without, a full-colour Noto emoji.
 * Also takes `flip`, `rotate` and style attributes.
 */
export function icon(name, x, y, size, { fill, flip = false, ...style } = {}) {
  const setName = fill ? 'game-icons' : 'noto';
  const set = load(`@iconify-json/${setName}/icons.json`);
  const found = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
  if (!found) throw new Error(`no icon "${name}" in ${setName}`);

  const body = found.body.replace(/(\bid="|url\(#|href="#)/g, `$1${name}-`).replaceAll('currentColor', fill);
  const side = found.width ?? set.width;
  const scale = size / side;
  return group(group(body, { x: -side / 2, y: -side / 2 }), {
    x,
    y,
    scale: `${flip ? -scale : scale} ${scale}`,
    ...style,
  });
}
