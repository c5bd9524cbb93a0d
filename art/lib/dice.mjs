// Dice.
import { colours, gradients, shadows } from './palette.mjs';
import { circle, group, rect } from './shapes.mjs';

/** The spots of each face, as cells of a three-by-three grid counted from the top left. */
const spotCells = [[], [4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]];

/** A die centred on x, y; face 0 is blank, for a symbol of your own. */
export function die(face, x, y, size, { rotate = 0 } = {}) {
  const fill = face === 1 || face === 4 ? colours.redSuit : colours.blackSuit;
  const spot = (cell) =>
    circle(((cell % 3) - 1) * 15, (Math.floor(cell / 3) - 1) * 15, face === 1 ? 9 : 5.8, { fill });
  const shapes = [
    rect(-30, -26, 60, 62, { radius: 14, fill: '#B3ABCF', filter: shadows.small }),
    rect(-30, -30, 60, 60, { radius: 14, fill: gradients.paper }),
    spotCells[face].map(spot),
  ];
  return group(shapes, { x, y, rotate, scale: size / 60 });
}
