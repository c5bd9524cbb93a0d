// Basic shapes. The last argument holds SVG attributes in camel case; a shape has no fill unless given one.
import { define, element } from './svg.mjs';

export function rect(x, y, width, height, { radius = 0, ...style } = {}) {
  const rx = Math.max(0, Math.min(radius, width / 2, height / 2));
  return element('rect', { x, y, width, height, rx, fill: 'none', ...style });
}

export const circle = (cx, cy, r, style) => element('circle', { cx, cy, r, fill: 'none', ...style });
export const ellipse = (cx, cy, rx, ry, style) =>
  element('ellipse', { cx, cy, rx, ry, fill: 'none', ...style });
export const path = (d, style) =>
  element('path', { d, fill: 'none', strokeLinecap: 'round', strokeLinejoin: 'round', ...style });
export const polygon = (points, style) =>
  path(`M${points.map(([x, y]) => `${x.toFixed(2)} ${y.toFixed(2)}`).join('L')}Z`, style);

/** The point at `degrees` clockwise from twelve o'clock. */
export function polar(radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [radius * Math.sin(angle), -radius * Math.cos(angle)];
}

/** A slice of a disc about the origin, or of a ring when `inner` is above zero. */
export function sector(inner, outer, from, to, style) {
  const large = to - from > 180 ? 1 : 0;
  const outside = `M${polar(outer, from)}A${outer} ${outer} 0 ${large} 1 ${polar(outer, to)}`;
  return path(`${outside}L${polar(inner, to)}A${inner} ${inner} 0 ${large} 0 ${polar(inner, from)}Z`, style);
}

/** Scales, turns and then moves shapes; a filter applies afterwards, so shadows still fall downwards. */
export function group(shapes, { x = 0, y = 0, rotate = 0, scale = 1, ...style } = {}) {
  const transform = `translate(${x} ${y}) rotate(${rotate}) scale(${scale})`;
  return element('g', style, element('g', { transform }, shapes));
}

export const clip = (outline, shapes) => element('g', { clipPath: define('clipPath', {}, outline) }, shapes);

/** One line of Inter; `y` is the middle of the capitals and `anchor` is start, middle or end. */
export function text(words, x, y, { size = 24, weight = 800, anchor = 'middle', ...style } = {}) {
  const font = {
    fontFamily: size >= 26 || weight >= 800 ? 'Inter Display' : 'Inter',
    fontSize: size,
    fontWeight: weight,
  };
  const escaped = String(words).replaceAll('&', '&amp;').replaceAll('<', '&lt;');
  return element(
    'text',
    { x, y: y + size * 0.364, ...font, textAnchor: anchor, fill: '#FFFFFF', ...style },
    escaped,
  );
}

/** An array of `count` results of `make(index)`. */
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/** A repeatable source of numbers, `between(low, high)`: scattered things stay put from build to build. */
export function seededRandom(seed) {
  let state = seed;
  return (low, high) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return low + (state / 2 ** 32) * (high - low);
  };
}
