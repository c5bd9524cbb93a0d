// The felt's layout, in felt units: the same numbers as games/roulette/FeltLayout.h, which picks taps on it.
export const cell = { width: 80, depth: 96 };
export const gridLeft = 150;
export const zeroLeft = 70;
export const gridDepth = 3 * cell.depth;
export const rowDepth = 80;
export const width = gridLeft + 13 * cell.width;
export const depth = gridDepth + 2 * rowDepth;

export const redNumbers = [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36];
/** Clockwise from 00; 37 stands for 00. */
export const wheelOrder = [
  37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2, 0, 28, 9, 26, 30, 11, 7, 20, 32, 17,
  5, 22, 34, 15, 3, 24, 36, 13, 1,
];

/** The box of a number: 3, 6, 9 ... along the far edge, 1, 4, 7 ... nearest the player. */
export function cellOf(number) {
  if (number === 37) return { x: 0, y: 0, width: zeroLeft, height: gridDepth };
  if (number === 0) return { x: zeroLeft, y: 0, width: gridLeft - zeroLeft, height: gridDepth };
  const column = Math.floor((number - 1) / 3);
  const row = 2 - ((number - 1) % 3);
  return { x: gridLeft + column * cell.width, y: row * cell.depth, width: cell.width, height: cell.depth };
}

export const colourOf = (number) =>
  number === 0 || number === 37 ? 'green' : redNumbers.includes(number) ? 'red' : 'black';
export const label = (number) => (number === 37 ? '00' : String(number));
