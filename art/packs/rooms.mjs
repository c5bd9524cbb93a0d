// What every timed betting room shares beyond cards and chips: the beads of the history strip and the
// crowd marker. Ships with the app.
import { centred, circle, clip, gradients, group, icon, linear, rect, shadows } from '../lib/index.mjs';

const bead = (fill) =>
  centred(56, 56, [
    circle(0, 0, 20, { fill, filter: shadows.small }),
    circle(0, 0, 20, { stroke: gradients.rim, strokeWidth: 1.5 }),
  ]);

// A bead of two colours, split down the middle, as colour prediction draws its 0 and 5.
const halves = (left, right) =>
  centred(56, 56, [
    circle(0, 0, 20, { fill: '#02010F', filter: shadows.small }),
    clip(circle(0, 0, 20), [rect(-20, -20, 40, 40, { fill: left }), rect(0, -20, 20, 40, { fill: right })]),
    circle(0, 0, 20, { stroke: gradients.rim, strokeWidth: 1.5 }),
  ]);
const violet = linear(['#8B5CF0', '#5A2BB8']);

export default {
  builtin: true,
  pictures: {
    'bead-blue': bead(gradients.blue),
    'bead-red': bead(linear(['#CC2849', '#8C1030'])),
    'bead-green': bead(linear(['#3DDC8A', '#17B065'])),
    'bead-red-violet': halves(linear(['#CC2849', '#8C1030']), violet),
    'bead-green-violet': halves(linear(['#3DDC8A', '#17B065']), violet),
    // The marker is drawn 64 units wide and pulses to 72, so its 120-unit drawing is cut at 72.
    crowd: centred(
      72,
      72,
      group(
        [
          circle(0, 0, 44, {
            fill: gradients.indigo,
            stroke: gradients.trim,
            strokeWidth: 3,
            filter: shadows.panel,
          }),
          icon('three-friends', 0, 2, 60, { fill: gradients.gold }),
        ],
        { scale: 72 / 120 },
      ),
    ),
  },
};
