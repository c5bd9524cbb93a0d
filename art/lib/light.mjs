// Light effects and the night sky behind every screen.
import { radial } from './paint.mjs';
import { colours, gradients, patterns } from './palette.mjs';
import { ellipse, group, path, rect, sector, seededRandom, times } from './shapes.mjs';

/** A soft pool of light; `height` is its vertical radius. */
export function halo(x, y, radius, colour, { opacity = 0.6, height = radius } = {}) {
  const fill = radial([`${colour}/${opacity}`, `${colour}/${opacity * 0.35}`, `${colour}/0`]);
  return ellipse(x, y, radius, height, { fill });
}

export function rays(x, y, radius, { opacity = 0.12, count = 14, colour = colours.white } = {}) {
  const fading = [`${colour}/${opacity * 1.6}`, `${colour}/${opacity * 0.7}`, `${colour}/0`];
  const fill = radial(fading, { gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: radius });
  const step = 360 / count;
  const beams = times(count, (index) => sector(0, radius, index * step, (index + 0.5) * step, { fill }));
  return group(beams, { x, y });
}

export function spark(x, y, radius, { fill = '#FFF0B3', ...style } = {}) {
  const star = path('M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z', { fill });
  return group(star, { x, y, scale: radius / 10, ...style });
}

export function night(width, height) {
  const between = seededRandom(4);
  const firefly = (index) => {
    const fromEdge = between(0, width * 0.1);
    const x = index % 2 ? fromEdge : width - fromEdge;
    return halo(x, between(height * 0.15, height), between(6, 22), '#FFCF4D', {
      opacity: between(0.1, 0.28),
    });
  };
  return [
    rect(0, 0, width, height, { fill: gradients.night }),
    rect(0, 0, width, height, { fill: patterns.lattice, opacity: 0.03 }),
    halo(width * 0.04, height * 0.89, 420, '#7A2BC8', { opacity: 0.3 }),
    halo(width * 0.97, height * 0.28, 420, '#2458CC', { opacity: 0.28 }),
    times(18, firefly),
  ];
}
