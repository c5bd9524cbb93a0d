// Draws the pictures of one pack on a contact sheet; PATTERN picks some of them by name.
//   node art/sheet.mjs PACK [OUT.png] [PATTERN]
import { element, picture, rect, text } from './lib/index.mjs';
import { writeIfChanged, run } from './pipeline/files.mjs';
import { renderPack } from './pipeline/packs.mjs';
import { toSvg } from './lib/svg.mjs';

const sheetWidth = 1600;
const largestSide = 380;
const gap = 14;

function layOut(pictures) {
  const cells = [];
  let [x, y, rowHeight] = [gap, gap, 0];
  for (const [name, png] of pictures) {
    const natural = [png.readUInt32BE(16) / 2, png.readUInt32BE(20) / 2];
    const [width, height] = natural.map((side) => side * Math.min(1, largestSide / Math.max(...natural)));
    const cellWidth = Math.max(width, name.length * 6.5);
    if (x + cellWidth > sheetWidth) [x, y, rowHeight] = [gap, y + rowHeight + 2 * gap, 0];
    cells.push(
      element('image', { x, y, width, height, href: `data:image/png;base64,${png.toString('base64')}` }),
      text(name, x, y + height + 9, { size: 12, weight: 500, anchor: 'start' }),
    );
    x += cellWidth + gap;
    rowHeight = Math.max(rowHeight, height);
  }
  const sheetHeight = Math.ceil(y + rowHeight + 2 * gap);
  return picture(sheetWidth, sheetHeight, [rect(0, 0, sheetWidth, sheetHeight, { fill: '#35305E' }), cells]);
}

const [key, output = `build/sheets/${key}.png`, pattern = ''] = process.argv.slice(2);
const { pictures } = await renderPack(key);
const named = [...pictures].map(([file, png]) => [file.replace('@2x.png', ''), png]);
const sheet = layOut(named.filter(([name]) => new RegExp(pattern).test(name)));
writeIfChanged(output, await run('rsvg-convert', ['--unlimited'], { input: toSvg(sheet) }));
console.log(output);
