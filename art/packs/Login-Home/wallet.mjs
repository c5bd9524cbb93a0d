// The add cash page's piles of coins: the bigger the plan, the taller the pile.
import { centred, coinStack } from '../../lib/index.mjs';

const PILES = [
  [[0, 14, 2]],
  [
    [-20, 16, 3],
    [22, 20, 2],
  ],
  [
    [-22, 18, 4],
    [22, 20, 3],
  ],
  [
    [-40, 20, 3],
    [0, 14, 5],
    [40, 20, 3],
    [0, 30, 1],
  ],
  [
    [-40, 20, 4],
    [0, 12, 6],
    [40, 20, 5],
    [0, 32, 2],
  ],
  [
    [-60, 20, 4],
    [-20, 12, 6],
    [20, 12, 6],
    [60, 20, 4],
    [0, 32, 2],
  ],
];

export default Object.fromEntries(
  PILES.map((stacks, index) => [
    `pile-${index + 1}`,
    centred(
      168,
      84,
      stacks.map(([x, y, count]) => coinStack(x, y - 6, count, 22)),
    ),
  ]),
);
