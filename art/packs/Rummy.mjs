// The rummy tables' own pieces: the centre well's slots, the finish desk and the drop zone of a new group.
// The cards themselves come from the shared card pack.
import {
  cardOutline,
  centred,
  chime,
  circle,
  colours,
  gradients,
  icon,
  knock,
  melody,
  nineSlice,
  noise,
  rect,
  shadows,
  sound,
  tone,
} from '../lib/index.mjs';

const dashed = { stroke: colours.gold, strokeWidth: 3, strokeDasharray: '12 9' };

export default {
  pictures: {
    // The finish desk: a dashed slot with the laurel crown.
    'finish-slot': centred(144, 190, [
      cardOutline({ fill: '#021F14', fillOpacity: 0.55, ...dashed }, 2),
      icon('laurel-crown', 0, -4, 70, { fill: gradients.gold, filter: shadows.small }),
    ]),
    // A closed deck: three backs, a little apart.
    'deck-edge': centred(144, 190, [
      cardOutline({ fill: '#5A0A24', stroke: '#3A0617', filter: shadows.card }, 0),
    ]),
    // Where a dragged card starts a group of its own.
    'new-group': nineSlice(120, 166, [
      rect(2, 2, 116, 162, { radius: 12, fill: '#021F14', fillOpacity: 0.5, ...dashed }),
    ]),
    'deal-well': nineSlice(160, 160, [
      rect(1, 1, 158, 158, {
        radius: 28,
        fill: '#021F14',
        fillOpacity: 0.45,
        stroke: '#1E9E68',
        strokeWidth: 2,
      }),
    ]),
  },
  sounds: {
    'deal.wav': sound([
      noise(2000, 6000, 0.05, { volume: 0.4 }),
      noise(1500, 5000, 0.05, { at: 0.07, volume: 0.3 }),
    ]),
    'pick.wav': sound([noise(1800, 5000, 0.06, { volume: 0.45 }), knock(700, { at: 0.04, volume: 0.35 })]),
    'discard.wav': sound([noise(900, 3500, 0.08, { volume: 0.5 }), knock(420, { at: 0.05, volume: 0.5 })]),
    'declare.wav': sound([melody('C5 E5 G5 C6', 0.09, { ring: 0.8 }), chime('G6', 1.1, { at: 0.36 })]),
    'warn.wav': sound([tone('420/300', 0.16, { volume: 0.6 })]),
  },
};
