// The Seven Up Down room: the dice jar that shakes over its plate. The dice come from `cards`.
import { centred, ellipse, gradients, group, linear, path, rect, shadows } from '../lib/index.mjs';

const body = linear(['#CC2849', '#9C1236', '#5C0A20']);

export default {
  pictures: {
    // An upturned cup with a gold rim and a knob, 150 wide, cut at the 72 % that the room draws it.
    jar: centred(
      130,
      144,
      group(
        [
          ellipse(0, 78, 78, 14, { fill: '#02010F', fillOpacity: 0.35 }),
          path('M-70 70C-70 20-58-40-44-62Q0-74 44-62C58-40 70 20 70 70Z', {
            fill: body,
            stroke: gradients.trim,
            strokeWidth: 4,
            filter: shadows.panel,
          }),
          path('M-46-40Q0-50 46-40', { stroke: gradients.trim, strokeWidth: 5 }),
          path('M-64 44Q0 30 64 44', { stroke: gradients.trim, strokeWidth: 4 }),
          path('M-40-50C-34-10-36 30-50 62', { stroke: '#FFFFFF', strokeOpacity: 0.25, strokeWidth: 8 }),
          ellipse(0, -72, 18, 10, { fill: gradients.gold, stroke: '#94570A', strokeWidth: 2 }),
          rect(-72, 64, 144, 12, { radius: 6, fill: gradients.gold, stroke: '#94570A', strokeWidth: 1.5 }),
        ],
        { scale: 0.72 },
      ),
    ),
    plate: centred(240, 100, [
      ellipse(0, 8, 110, 30, { fill: '#02010F', fillOpacity: 0.4 }),
      ellipse(0, 0, 110, 30, { fill: gradients.wood, stroke: gradients.trim, strokeWidth: 4 }),
      ellipse(0, -2, 92, 22, {
        fill: gradients.felt,
        stroke: '#F2C862',
        strokeOpacity: 0.6,
        strokeWidth: 1.5,
      }),
    ]),
  },
};
