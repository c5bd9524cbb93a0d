// Makers of gradients, patterns and filters. Each returns a value for `fill`, `stroke` or `filter`.
import { define, element } from './svg.mjs';

/** Evenly spaced stops; '#FFFFFF/0.4' is white at 40%. */
const stops = (colours) =>
  colours.map((colour, index) => {
    const [stopColor, stopOpacity] = colour.split('/');
    return element('stop', { offset: index / (colours.length - 1), stopColor, stopOpacity });
  });

/** Top to bottom, unless `direction` gives x1, y1, x2 and y2. */
export const linear = (colours, direction = { x2: 0, y2: 1 }) =>
  define('linearGradient', direction, stops(colours));
export const horizontal = (colours) => linear(colours, { x2: 1, y2: 0 });
/** Centre to edge; `placement` may give cx, cy and r. */
export const radial = (colours, placement = {}) => define('radialGradient', placement, stops(colours));

export const pattern = (width, height, shapes) =>
  define('pattern', { width, height, patternUnits: 'userSpaceOnUse' }, shapes);

/** `reach` is how far the effect may spread, in percent of the shape's size. */
function filter(steps, reach) {
  const [origin, size] = [`${-reach}%`, `${100 + 2 * reach}%`];
  const region = { x: origin, y: origin, width: size, height: size };
  return define('filter', { ...region, colorInterpolationFilters: 'sRGB' }, steps);
}

export const blur = (sigma, reach = 60) => filter(element('feGaussianBlur', { stdDeviation: sigma }), reach);

export function dropShadow(dx, dy, sigma, opacity, colour = '#02010F', reach = 70) {
  return filter(
    [
      element('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: sigma }),
      element('feOffset', { dx, dy, result: 'outline' }),
      element('feFlood', { floodColor: colour, floodOpacity: opacity }),
      element('feComposite', { in2: 'outline', operator: 'in' }),
      element('feMerge', {}, [element('feMergeNode'), element('feMergeNode', { in: 'SourceGraphic' })]),
    ],
    reach,
  );
}

/** Replaces a shape by noise of its outline; `matrix` turns the noise into a colour and an opacity. */
export function texture(baseFrequency, numOctaves, matrix) {
  return filter(
    [
      element('feTurbulence', { type: 'fractalNoise', baseFrequency, numOctaves }),
      element('feColorMatrix', { values: matrix }),
      element('feComposite', { in2: 'SourceAlpha', operator: 'in' }),
    ],
    0,
  );
}
