// The crash game: the sky of the flight view, the rocket, its explosion, the launch pad and the countdown.
// Downloaded when the game is first opened.
import {
  centred,
  circle,
  clip,
  colours,
  dropShadow,
  gradients,
  halo,
  icon,
  linear,
  picture,
  rect,
  sector,
  shadows,
  spark,
  text,
  times,
} from '../../lib/index.mjs';

const view = { width: 916, height: 404, radius: 24 };
const countdownFrom = 10; // AviatorConfig::countdownPictures

const sky = linear(['#07062A', '#171258', '#40208A']);

const backdrop = picture(
  view.width,
  view.height,
  clip(rect(0, 0, view.width, view.height, { radius: view.radius, fill: colours.white }), [
    rect(0, 0, view.width, view.height, { fill: sky }),
    halo(716, 134, 300, '#8A45E0', { opacity: 0.5, height: 220 }),
    halo(236, 374, 380, '#2458CC', { opacity: 0.35, height: 170 }),
    halo(356, 126, 270, '#8A45E0', { opacity: 0.3, height: 120 }),
    icon('ringed-planet', 842, 276, 76, { opacity: 0.8 }),
    spark(606, 38, 8),
    spark(868, 190, 7),
  ]),
  { soft: true },
);

// The frame around the flight, cut in nine by the view: its corners keep their shape at any width.
const frameCorner = 28;
const frame = picture(
  2 * frameCorner + 8,
  2 * frameCorner + 8,
  rect(1, 1, 2 * frameCorner + 6, 2 * frameCorner + 6, {
    radius: view.radius,
    stroke: gradients.trim,
    strokeWidth: 2.5,
  }),
  { margin: 4 },
);

// The star field is drawn dot by dot over the sky; only its few sparks are pictures.
const starSpark = centred(12, 12, spark(0, 0, 5));

const rocket = centred(180, 180, [
  halo(-6, 6, 70, '#FFCF4D', { opacity: 0.55 }),
  icon('rocket', 0, 0, 124, { filter: shadows.panel }),
]);

const explosion = centred(300, 300, [
  halo(0, 0, 140, '#FF9A3A', { opacity: 0.75 }),
  halo(0, 0, 80, '#FFF0B3', { opacity: 0.8 }),
  icon('collision', 0, 0, 170),
  spark(-96, -70, 12),
  spark(104, -40, 9),
  spark(60, 92, 10),
]);

const launchPad = centred(260, 220, [
  halo(0, 10, 120, '#8A45E0', { opacity: 0.45 }),
  icon('cloud', -62, 72, 84, { opacity: 0.85 }),
  icon('cloud', 66, 76, 74, { opacity: 0.8 }),
  icon('rocket', 0, 0, 136, { rotate: -45, filter: shadows.panel }),
  icon('cloud', 0, 86, 92),
]);

/** The seconds left, in a gold ring that empties with them. */
function countdown(seconds) {
  const share = (360 * seconds) / countdownFrom;
  return centred(220, 220, [
    circle(0, 0, 92, {
      fill: gradients.bar,
      stroke: gradients.trim,
      strokeWidth: 2.5,
      filter: shadows.panel,
    }),
    circle(0, 0, 76, { stroke: colours.track, strokeWidth: 14 }),
    share >= 360
      ? circle(0, 0, 76, { stroke: gradients.gold, strokeWidth: 14 })
      : sector(69, 83, 0, share, { fill: gradients.gold }),
    text(seconds, 0, 0, { size: 84, weight: 900, filter: dropShadow(0, 3, 3, 0.45) }),
  ]);
}

export default {
  pictures: {
    backdrop,
    spark: starSpark,
    frame,
    rocket,
    explosion,
    'launch-pad': launchPad,
    ...Object.fromEntries(times(countdownFrom, (index) => [`countdown${index + 1}`, countdown(index + 1)])),
  },
};
