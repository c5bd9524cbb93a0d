// The Head & Tail room: the two faces of the tossed coin, and its shadow on the felt.
import {
  centred,
  circle,
  ellipse,
  gradients,
  group,
  icon,
  linear,
  shadows,
  times,
  polar,
} from '../lib/index.mjs';

const silver = linear(['#FFFFFF', '#D5D2E6', '#8E8AA8']);

/**
 * A coin face, 150 across: a milled rim, a ring of dots and the emblem, with room for its shadow in 180. The
 * tossed coin's picture is drawn 150 units wide, so the whole is cut at that size.
 */
const face = (metal, inner, emblem, ink) =>
  centred(
    150,
    150,
    group(
      [
        circle(0, 4, 75, { fill: '#02010F', fillOpacity: 0.35 }),
        circle(0, 0, 75, { fill: metal, filter: shadows.panel }),
        times(60, (index) => {
          const [x, y] = polar(71, index * 6);
          return circle(x, y, 2, { fill: ink, fillOpacity: 0.45 });
        }),
        circle(0, 0, 62, { fill: inner, stroke: ink, strokeOpacity: 0.6, strokeWidth: 2.5 }),
        circle(0, 0, 55, { stroke: ink, strokeOpacity: 0.35, strokeWidth: 1.5, strokeDasharray: '2 5' }),
        icon(emblem, 0, 2, 78, { fill: ink }),
        ellipse(-22, -34, 26, 12, { fill: '#FFFFFF', fillOpacity: 0.28, transform: 'rotate(-30 -22 -34)' }),
      ],
      { scale: 150 / 180 },
    ),
  );

export default {
  pictures: {
    head: face(gradients.gold, linear(['#FFE27A', '#F2B33A']), 'queen-crown', '#8A4F06'),
    tail: face(silver, linear(['#F4F2FA', '#B9B5D0']), 'eagle-emblem', '#3B3766'),
    shadow: centred(200, 60, ellipse(0, 0, 80, 14, { fill: '#02010F', fillOpacity: 0.45 })),
  },
};
