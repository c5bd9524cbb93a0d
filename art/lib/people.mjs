// Portraits of players.
import { icon } from './icons.mjs';
import { halo } from './light.mjs';
import { colours, gradients, shadows } from './palette.mjs';
import { circle, clip, rect } from './shapes.mjs';

export const faces = [
  { emoji: 'man-office-worker-medium-skin-tone', backdrop: '#2FA8D8' },
  { emoji: 'woman-office-worker-medium-skin-tone', backdrop: '#E0569B' },
  { emoji: 'person-wearing-turban-medium-skin-tone', backdrop: '#E8892B' },
  { emoji: 'woman-medium-dark-skin-tone', backdrop: '#25B58C' },
  { emoji: 'man-medium-skin-tone', backdrop: '#8A6CF0' },
  { emoji: 'woman-with-headscarf-medium-skin-tone', backdrop: '#F0B63A' },
  { emoji: 'old-man-medium-skin-tone', backdrop: '#3E7BE8' },
  { emoji: 'princess-medium-skin-tone', backdrop: '#B045D8' },
  { emoji: 'man-medium-dark-skin-tone-beard', backdrop: '#E85A4F' },
  { emoji: 'woman-medium-light-skin-tone-curly-hair', backdrop: '#1FB6C9' },
  { emoji: 'prince-medium-skin-tone', backdrop: '#4FA83A' },
  { emoji: 'woman-artist-medium-skin-tone', backdrop: '#5C6CF0' },
];

/** One of `faces` filling a square of `size` centred on x, y. */
export function portrait({ emoji, backdrop }, x, y, size) {
  return [
    rect(x - size / 2, y - size / 2, size, size, { fill: backdrop }),
    halo(x, y - size * 0.15, size * 0.6, colours.white, { opacity: 0.55 }),
    icon(emoji, x, y + size * 0.08, size * 0.9),
  ];
}

/** A round portrait in a gold ring. */
export function avatar(face, x, y, radius) {
  return [
    circle(x, y, radius, { fill: face.backdrop, filter: shadows.small }),
    clip(circle(x, y, radius), portrait(face, x, y, radius * 2)),
    circle(x, y, radius, { stroke: gradients.trim, strokeWidth: 4 }),
  ];
}
