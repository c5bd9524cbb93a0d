// Markup and pictures. A shape is a string of SVG; wherever one is taken, nested arrays of them are too.
import { createHash } from 'node:crypto';

const camelCaseAttributes = new Set(
  'baseFrequency gradientTransform gradientUnits numOctaves patternTransform patternUnits filterUnits stdDeviation viewBox'.split(
    ' ',
  ),
);
const attributeName = (key) =>
  camelCaseAttributes.has(key) ? key : key.replace(/[A-Z]/g, (capital) => `-${capital.toLowerCase()}`);

/** Joins shapes, skipping `false` and `undefined`, so that `selected && glow` can stand in a list. */
export const join = (shapes) => [shapes].flat(Infinity).filter(Boolean).join('');

/** Any SVG element; `strokeWidth` is written as `stroke-width`. */
export function element(tag, attributes = {}, children = []) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${attributeName(key)}="${value}"`);
  return `<${tag}${written.join('')}>${join(children)}</${tag}>`;
}

const definitions = new Map();

/** Registers a gradient, filter, pattern or clip and returns its `url(#…)`; the id comes from the content. */
export function define(tag, attributes, children) {
  const hash = createHash('sha256').update(element(tag, attributes, children));
  const id = `def-${hash.digest('hex').slice(0, 12)}`;
  definitions.set(id, element(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

function definitionsUsedBy(markup, found = new Map()) {
  for (const [, id] of markup.matchAll(/url\(#(def-\w+)\)/g)) {
    if (found.has(id)) continue;
    found.set(id, definitions.get(id));
    definitionsUsedBy(definitions.get(id), found);
  }
  return found;
}

/**
 * A drawing of `width` by `height` units, with its origin at the top left.
 * `margin` adds room on every side for shadows and glows.
 * `soft` renders at half the resolution (and half the natural size), for backdrops that get stretched.
 */
export function picture(width, height, shapes, { margin = 0, soft = false } = {}) {
  return { box: [-margin, -margin, width + 2 * margin, height + 2 * margin], body: join(shapes), soft };
}

/** A drawing for the NineSlice control, which expects 32 units of margin. */
export const nineSlice = (width, height, shapes) => picture(width, height, shapes, { margin: 32 });

/**
 * The part of a drawing's picture from `x`, `y` (in the drawing's units) of `width` by `height`, copied
 * pixel for pixel, so that parts laid side by side show the whole picture.
 */
export const cutOf = (drawing, x, y, width, height) => ({
  of: drawing,
  cut: [x, y, width, height],
  soft: drawing.soft,
});

/** A drawing with its origin at its centre. */
export function centred(width, height, shapes, { soft = false } = {}) {
  return { box: [-width / 2, -height / 2, width, height], body: join(shapes), soft };
}

export function toSvg({ box, body }) {
  const root = {
    xmlns: 'http://www.w3.org/2000/svg',
    'xmlns:xlink': 'http://www.w3.org/1999/xlink',
    width: box[2],
    height: box[3],
    viewBox: box.join(' '),
  };
  return element('svg', root, [element('defs', {}, [...definitionsUsedBy(body).values()]), body]);
}
