// The backdrop of the login scene: quiet in the middle, where the forms lie.
import { blur, card, chip, coin, die, group, halo, night, picture, rays, spark } from '../../lib/index.mjs';

const driftingPieces = [
  card('bpa', 110, 590, { width: 150, rotate: -24 }),
  card('rpk', 210, 640, { width: 150, rotate: -4 }),
  chip(500, 96, 150, 52, { labelled: false }),
  coin(250, 70, 26, { rotate: -20 }),
  card('back', 1600, 120, { width: 140, rotate: 22 }),
  chip(100, 1570, 620, 62, { labelled: false }),
  die(5, 1626, 410, 70, { rotate: 18 }),
  coin(1440, 680, 30, { rotate: 16 }),
];

export default {
  'login-backdrop': picture(
    1680,
    720,
    [
      night(1680, 720),
      rays(500, 340, 720, { opacity: 0.07, count: 18 }),
      halo(500, 340, 420, '#8A45E0', { opacity: 0.4 }),
      group(driftingPieces, { opacity: 0.45, filter: blur(3, 5) }),
      spark(300, 190, 10),
      spark(760, 90, 7),
      spark(700, 640, 9),
      spark(1500, 300, 8),
    ],
    { soft: true },
  ),
};
