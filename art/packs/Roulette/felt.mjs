// The felt of both tables: the number boxes, the columns, dozens and the outside bets, with lines of chalk.
import { gradients, linear, polygon, rect, text, times } from '../../lib/index.mjs';
import { cell, cellOf, colourOf, depth, gridDepth, gridLeft, label, rowDepth, width } from './layout.mjs';

const line = { stroke: '#F4F0FF', strokeWidth: 3, strokeOpacity: 0.85 };
const fills = {
  red: linear(['#D63352', '#8E1232']),
  black: linear(['#34304E', '#14112A']),
  green: linear(['#1AA36B', '#0A6B4B']),
};

function numberBox(number) {
  const box = cellOf(number);
  const inset = 9;
  return [
    rect(box.x, box.y, box.width, box.height, line),
    rect(box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset, {
      radius: 10,
      fill: fills[colourOf(number)],
      stroke: '#FFFFFF',
      strokeOpacity: 0.18,
      strokeWidth: 1.5,
    }),
    text(label(number), box.x + box.width / 2, box.y + box.height / 2, {
      size: number > 36 || number === 0 ? 40 : 36,
      weight: 800,
    }),
  ];
}

const diamond = (x, y, fill) =>
  polygon(
    [
      [x - 38, y],
      [x, y - 22],
      [x + 38, y],
      [x, y + 22],
    ],
    { fill, stroke: '#FFFFFF', strokeOpacity: 0.7, strokeWidth: 2 },
  );

function outsideBox(index, words) {
  const x = gridLeft + index * 2 * cell.width;
  const y = gridDepth + rowDepth;
  const middle = [x + cell.width, y + rowDepth / 2];
  return [
    rect(x, y, 2 * cell.width, rowDepth, line),
    words === 'red' || words === 'black'
      ? diamond(...middle, fills[words])
      : text(words, ...middle, { size: 30, weight: 800 }),
  ];
}

export function felt() {
  const dozens = ['1st 12', '2nd 12', '3rd 12'];
  return [
    rect(0, 0, width, depth, { fill: gradients.felt }),
    times(38, (index) => numberBox(index)),
    times(3, (row) => {
      const y = (2 - row) * cell.depth;
      return [
        rect(gridLeft + 12 * cell.width, y, cell.width, cell.depth, line),
        text('2 to 1', gridLeft + 12.5 * cell.width, y + cell.depth / 2, { size: 24, weight: 800 }),
      ];
    }),
    dozens.map((words, index) => [
      rect(gridLeft + index * 4 * cell.width, gridDepth, 4 * cell.width, rowDepth, line),
      text(words, gridLeft + (index * 4 + 2) * cell.width, gridDepth + rowDepth / 2, {
        size: 32,
        weight: 800,
      }),
    ]),
    ['1-18', 'EVEN', 'red', 'black', 'ODD', '19-36'].map((words, index) => outsideBox(index, words)),
    rect(1.5, 1.5, width - 3, depth - 3, { stroke: gradients.trim, strokeWidth: 3 }),
  ];
}
