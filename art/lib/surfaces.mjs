// Buttons, plates and medallions.
import { rays } from './light.mjs';
import { colours, gradients, shadows } from './palette.mjs';
import { circle, clip, group, rect } from './shapes.mjs';
import { centred } from './svg.mjs';

export const buttonKinds = {
  gold: { lip: '#94570A', gloss: 0.9 },
  green: { lip: '#0A6B3C', gloss: 0.9 },
  red: { lip: '#5C0A20', gloss: 0.25 },
  indigo: { lip: '#15113F', gloss: 0.25 },
  grey: { lip: '#1D1A3A', gloss: 0.1 },
};

/** A rounded plate whose border lies inside its bounds. */
export function plate(x, y, width, height, { radius = 24, fill, stroke, strokeWidth = 2, ...style }) {
  const inset = strokeWidth / 2;
  const border = { radius: radius - inset, stroke, strokeWidth };
  return [
    rect(x, y, width, height, { radius, fill, ...style }),
    stroke && rect(x + inset, y + inset, width - strokeWidth, height - strokeWidth, border),
  ];
}

/** A glossy button; pressed, its face sinks onto the lip. */
export function button(x, y, width, height, { kind = 'gold', radius = 22, pressed = false } = {}) {
  const { lip, gloss } = buttonKinds[kind];
  const top = pressed ? y + 4 : y;
  const face = height - 5;
  return [
    rect(x, y + 5, width, face, { radius, fill: lip, filter: pressed ? shadows.small : shadows.panel }),
    plate(x, top, width, face, { radius, fill: gradients[kind], stroke: gradients.rim }),
    pressed
      ? rect(x, top, width, face, { radius, fill: lip, opacity: 0.3 })
      : rect(x + 6, top + 4, width - 12, height * 0.4, {
          radius: radius - 5,
          fill: gradients.gloss,
          opacity: gloss,
        }),
  ];
}

/** A gold-rimmed disc with a sunburst behind `content`. */
/**
 * A bet area's medallion, drawn as a 150-unit square but cut at the size that the area shows it: by default
 * 62 units, 67 while lit, as the wheel rooms do.
 */
export function areaBadge(shapes, size = 68) {
  return centred(size, size, group(shapes, { scale: size / 150 }));
}

export function medallion(x, y, radius, fill, content) {
  const inner = radius * 0.875;
  return [
    circle(x, y, radius, { fill, stroke: gradients.trim, strokeWidth: radius / 13, filter: shadows.panel }),
    clip(circle(x, y, inner), [rays(x, y, radius * 1.1, { opacity: 0.16 }), content]),
    circle(x, y, inner, { stroke: colours.gold, strokeWidth: 1.2, strokeOpacity: 0.6 }),
  ];
}
