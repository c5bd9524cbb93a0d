// Turns a drawing into PNG bytes.
import { toSvg } from '../lib/svg.mjs';
import { cached, run } from './files.mjs';

export async function renderPicture(drawing) {
  const zoom = drawing.soft ? '1' : '2';
  // A part carries its whole picture inline, more than the SVG parser takes by default.
  const options = drawing.of ? ['--zoom', zoom, '--unlimited'] : ['--zoom', zoom];
  const svg = drawing.of ? await cutSvg(drawing) : toSvg(drawing);
  return cached(`png ${options} ${svg}`, () => run('rsvg-convert', options, { input: svg }));
}

// A part of another drawing's picture: its pixels copied as they are, so that the parts of a picture meet
// without a seam, and a part where nothing is transparent comes out opaque.
async function cutSvg({ of, cut }) {
  const whole = await renderPicture(of);
  const [x, y, width, height] = of.box;
  const href = `data:image/png;base64,${whole.toString('base64')}`;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${cut[2]}" height="${cut[3]}" viewBox="${cut.join(' ')}">` +
    `<image x="${x}" y="${y}" width="${width}" height="${height}" href="${href}"/></svg>`
  );
}
