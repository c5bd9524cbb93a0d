// The Red & Black room: the medallions of its seven areas, the bonus hands drawn as small fans of cards,
// and the beads of its history.
import {
  areaBadge,
  card,
  centred,
  circle,
  colours,
  gradients,
  linear,
  medallion,
  pip,
} from '../lib/index.mjs';

const ebony = linear(['#3A3650', '#14121F']);

/** Three cards fanned about 0, 0. */
const fan = (codes) =>
  codes.map((code, index) => card(code, (index - 1) * 20, 4, { width: 40, rotate: (index - 1) * 14 }));

const bead = (fill, suit) =>
  centred(40, 40, [
    circle(0, 0, 20, { fill }),
    circle(0, 0, 13, { fill: colours.white }),
    pip(suit, 0, 1, 16),
  ]);

const badge = (fill, content) => areaBadge(medallion(0, 0, 64, fill, content));

export default {
  pictures: {
    'area-1': badge(gradients.crimson, [circle(0, 0, 40, { fill: gradients.paper }), pip('rp', 0, 2, 50)]),
    'area-2': badge(ebony, [circle(0, 0, 40, { fill: gradients.paper }), pip('bp', 0, 2, 50)]),
    'area-3': badge(gradients.jade, fan(['rp7', 'bp7', 'rsk'])),
    'area-4': badge(gradients.jade, fan(['rp2', 'rp9', 'rpk'])),
    'area-5': badge(gradients.jade, fan(['bl4', 'rp5', 'bp6'])),
    'area-6': badge(gradients.jade, fan(['bp9', 'bp10', 'bpj'])),
    'area-7': badge(gradients.jade, fan(['rpq', 'blq', 'rsq'])),
    'bead-1': bead(gradients.crimson, 'rp'),
    'bead-2': bead(ebony, 'bp'),
  },
};
