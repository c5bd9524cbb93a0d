// What every timed betting room shares beyond cards and chips: the beads of the history strip and the
// crowd marker. Ships with the app.
import { centred, circle, gradients, icon, linear, shadows } from '../lib/index.mjs';

const bead = (fill) =>
  centred(56, 56, [
    circle(0, 0, 20, { fill, filter: shadows.small }),
    circle(0, 0, 20, { stroke: gradients.rim, strokeWidth: 1.5 }),
  ]);

export default {
  builtin: true,
  pictures: {
    'bead-blue': bead(gradients.blue),
    'bead-red': bead(linear(['#CC2849', '#8C1030'])),
    'bead-green': bead(linear(['#3DDC8A', '#17B065'])),
    crowd: centred(120, 120, [
      circle(0, 0, 44, {
        fill: gradients.indigo,
        stroke: gradients.trim,
        strokeWidth: 3,
        filter: shadows.panel,
      }),
      icon('three-friends', 0, 2, 60, { fill: gradients.gold }),
    ]),
  },
};
