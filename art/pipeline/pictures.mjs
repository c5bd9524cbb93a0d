// Turns a drawing into PNG bytes.
import { toSvg } from '../lib/svg.mjs';
import { cached, run } from './files.mjs';

export function renderPicture(drawing) {
  const svg = toSvg(drawing);
  const zoom = drawing.soft ? '1' : '2';
  return cached(`png ${zoom} ${svg}`, () => run('rsvg-convert', ['--zoom', zoom], { input: svg }));
}
