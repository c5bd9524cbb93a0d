// The Car Roulette room: an oval track ringed by 16 lamps, two for each of eight makes of our own, the car
// that races round it, and the makes' emblems. Lamp i sits at 360 / 16 * i degrees clockwise from the top
// of the oval, as the scene places its lamps; the car's road runs inside them.
import {
  areaBadge,
  centred,
  circle,
  colours,
  ellipse,
  gradients,
  halo,
  icon,
  medallion,
  path,
  rect,
  shadows,
  times,
} from '../lib/index.mjs';

/** In the order of the bet codes "1" to "8". */
const makes = [
  ['polar-star', gradients.crimson],
  ['bison', gradients.blue],
  ['comet-spark', gradients.jade],
  ['flame', gradients.crimson],
  ['hawk-emblem', gradients.blue],
  ['griffin-symbol', gradients.jade],
  ['lightning-helix', gradients.blue],
  ['stag-head', gradients.crimson],
];

const LIGHTS = 16;
export const TRACK = { rx: 176, ry: 200, lamp: 22, road: { rx: 128, ry: 152, width: 34 } };
const at = (rx, ry, degrees) => {
  const angle = (degrees * Math.PI) / 180;
  return [rx * Math.sin(angle), -ry * Math.cos(angle)];
};

const lamp = (index) => {
  const [name, fill] = makes[index % makes.length];
  const [x, y] = at(TRACK.rx, TRACK.ry, (360 / LIGHTS) * index);
  return [
    circle(x, y, TRACK.lamp, { fill, stroke: gradients.trim, strokeWidth: 2.5, filter: shadows.small }),
    icon(name, x, y, TRACK.lamp * 1.3, { fill: gradients.gold }),
  ];
};

const { road } = TRACK;

export default {
  pictures: {
    track: centred(420, 460, [
      ellipse(0, 0, TRACK.rx + 26, TRACK.ry + 26, { fill: gradients.wood, filter: shadows.deep }),
      ellipse(0, 0, TRACK.rx + 22, TRACK.ry + 22, { stroke: gradients.trim, strokeWidth: 6 }),
      ellipse(0, 0, TRACK.rx + 14, TRACK.ry + 14, { fill: gradients.panel }),
      // The road: kerbs, asphalt and the broken middle line.
      ellipse(0, 0, road.rx + road.width / 2 + 4, road.ry + road.width / 2 + 4, {
        stroke: '#FFFFFF',
        strokeWidth: 6,
        strokeDasharray: '14 14',
      }),
      ellipse(0, 0, road.rx + road.width / 2 + 4, road.ry + road.width / 2 + 4, {
        stroke: colours.redSuit,
        strokeWidth: 6,
        strokeDasharray: '14 14',
        strokeDashoffset: 14,
      }),
      ellipse(0, 0, road.rx, road.ry, { stroke: '#2B2838', strokeWidth: road.width }),
      ellipse(0, 0, road.rx, road.ry, {
        stroke: '#FFFFFF',
        strokeOpacity: 0.7,
        strokeWidth: 2,
        strokeDasharray: '12 10',
      }),
      ellipse(0, 0, road.rx - road.width / 2, road.ry - road.width / 2, {
        fill: gradients.felt,
        stroke: gradients.trim,
        strokeWidth: 3,
      }),
      // The start line across the road at the top.
      times(6, (index) =>
        rect(
          -4 + (index % 2) * 4,
          -road.ry - road.width / 2 + Math.floor(index / 2) * (road.width / 3),
          4,
          road.width / 3,
          {
            fill: index % 2 ? '#17152E' : '#FFFFFF',
          },
        ),
      ),
      times(LIGHTS, lamp),
    ]),
    light: centred(120, 120, [
      halo(0, 0, 52, '#FFCF4D', { opacity: 1 }),
      circle(0, 0, TRACK.lamp + 4, { stroke: '#FFF3C4', strokeWidth: 5, filter: shadows.glow }),
      circle(0, 0, TRACK.lamp + 1, { fill: '#FFF0B3', fillOpacity: 0.3 }),
    ]),
    // A racing car seen from above, nose up, 36 by 64.
    car: centred(60, 90, [
      rect(-19, -24, 8, 14, { radius: 3, fill: '#17152E' }),
      rect(11, -24, 8, 14, { radius: 3, fill: '#17152E' }),
      rect(-20, 12, 9, 16, { radius: 3, fill: '#17152E' }),
      rect(11, 12, 9, 16, { radius: 3, fill: '#17152E' }),
      path('M0-34C9-34 13-26 14-14L16 22C16 30 10 34 0 34C-10 34-16 30-16 22L-14-14C-13-26-9-34 0-34Z', {
        fill: gradients.red,
        stroke: '#5C0A20',
        strokeWidth: 1.5,
        filter: shadows.small,
      }),
      path('M-9-10Q0-16 9-10L8 0H-8Z', { fill: '#1E1856', stroke: '#8F86E0', strokeWidth: 1 }),
      rect(-8, 8, 16, 10, { radius: 3, fill: '#1E1856' }),
      rect(-2, -33, 4, 66, { fill: '#FFFFFF', fillOpacity: 0.8 }),
      rect(-16, 28, 32, 6, { radius: 2, fill: '#17152E' }),
    ]),
    ...Object.fromEntries(
      makes.map(([name, fill], index) => [
        `make-${index + 1}`,
        areaBadge(medallion(0, 0, 64, fill, icon(name, 0, 2, 80, { fill: gradients.gold }))),
      ]),
    ),
    ...Object.fromEntries(
      makes.map(([name], index) => [
        `bead-${index + 1}`,
        centred(40, 40, icon(name, 0, 0, 30, { fill: gradients.gold })),
      ]),
    ),
    // The lights of a start: green while bets open, red as they close.
    go: signal('#3DDC8A'),
    stop: signal('#FF4D6A'),
  },
};

function signal(lit) {
  return centred(70, 150, [
    rect(-26, -66, 52, 132, {
      radius: 20,
      fill: gradients.bar,
      stroke: gradients.trim,
      strokeWidth: 3,
      filter: shadows.panel,
    }),
    times(3, (index) => {
      const on = lit === '#3DDC8A' ? index === 2 : index === 0;
      return [
        on ? halo(0, -40 + index * 40, 30, lit, { opacity: 0.8 }) : '',
        circle(0, -40 + index * 40, 14, { fill: on ? lit : '#332C7A', stroke: '#0C0A2B', strokeWidth: 2 }),
      ];
    }),
  ]);
}
