// The wheel, drawn as the layers that the 3D table stacks at their heights, and whole for the 2D table.
import {
  blur,
  circle,
  gradients,
  group,
  linear,
  path,
  polar,
  polygon,
  radial,
  sector,
  text,
  times,
} from '../../lib/index.mjs';
import { colourOf, label, wheelOrder } from './layout.mjs';

const step = 360 / 38;
const pocketFill = { red: '#B81F45', black: '#1B1830', green: '#0F8A55' };
const metal = linear(['#FFF3C4', '#C9CDD8', '#8A8FA0']);

/** The bowl's edge and the track the ball runs on; open in the middle, where the rotor sits lower. */
export function bowl() {
  return [
    circle(0, 0, 253, { stroke: '#1A0A04', strokeWidth: 34, filter: blur(6, 20) }),
    sector(232, 268, 0, 359.99, { fill: gradients.wood }),
    circle(0, 0, 267, { stroke: gradients.trim, strokeWidth: 3 }),
    circle(0, 0, 233, { stroke: gradients.trim, strokeWidth: 2.5 }),
    // The track falls from the edge towards the rotor.
    sector(174, 232, 0, 359.99, { fill: radial(['#2A1208', '#4A2412', '#6B3519'], { r: 0.5 }) }),
    circle(0, 0, 224, { stroke: '#FFD9A0', strokeOpacity: 0.22, strokeWidth: 3 }),
    // Diamonds that knock the ball about.
    times(8, (index) => {
      const [x, y] = polar(206, index * 45 + 22.5);
      return polygon(
        [
          [0, -11],
          [5, 0],
          [0, 11],
          [-5, 0],
        ].map(([dx, dy]) => [x + dx, y + dy]),
        { fill: metal, transform: `rotate(${index * 45 + 22.5} ${x} ${y})` },
      );
    }),
    circle(0, 0, 175, { stroke: '#0A0402', strokeWidth: 4, strokeOpacity: 0.7 }),
  ];
}

/** The hollow below the rotor, seen through the gap between them. */
export const pit = () => [
  circle(0, 0, 182, { fill: radial(['#000000', '#140803/0']) }),
  circle(0, 0, 178, { fill: '#0B0503' }),
];

/** The turning part: numbers, pockets with their frets, and the cone. Pocket i is centred at i * 360 / 38. */
export function rotor() {
  return [
    times(38, (index) => {
      const from = index * step - step / 2;
      const pocket = wheelOrder[index];
      const [x, y] = polar(155, index * step);
      return [
        sector(140, 172, from, from + step, { fill: pocketFill[colourOf(pocket)] }),
        sector(106, 140, from, from + step, { fill: pocketFill[colourOf(pocket)], opacity: 0.8 }),
        group(text(label(pocket), 0, 0, { size: 19, weight: 800 }), { x, y, rotate: index * step }),
      ];
    }),
    sector(106, 140, 0, 359.99, { fill: radial(['#000000/0', '#000000/0.33'], { r: 0.5 }) }),
    times(38, (index) => {
      const angle = index * step - step / 2;
      const [x1, y1] = polar(106, angle);
      const [x2, y2] = polar(172, angle);
      return path(`M${x1} ${y1}L${x2} ${y2}`, { stroke: metal, strokeWidth: 2.5 });
    }),
    circle(0, 0, 172, { stroke: gradients.trim, strokeWidth: 3 }),
    circle(0, 0, 140, { stroke: metal, strokeWidth: 2.5 }),
    circle(0, 0, 106, { fill: radial(['#B5672C', '#84451F', '#3A180A'], { r: 0.55 }) }),
    circle(0, 0, 104, { stroke: gradients.trim, strokeWidth: 3 }),
    circle(0, 0, 62, { fill: radial(['#FFF0B3', '#E3AC3C', '#9A6414'], { cx: 0.4, cy: 0.35 }) }),
  ];
}

/** The spindle that stands on the cone. */
export function turret() {
  const arm = (rotate) =>
    group(
      [
        polygon(
          [
            [-5, -8],
            [5, -8],
            [3, -44],
            [-3, -44],
          ],
          { fill: metal },
        ),
        circle(0, -46, 6, { fill: radial(['#FFFFFF', '#C9CDD8', '#6F7486']) }),
      ],
      { rotate },
    );
  return [
    times(4, (index) => arm(index * 90 + 45)),
    circle(0, 0, 14, { fill: radial(['#FFFFFF', '#E3AC3C', '#7A4A0E'], { cx: 0.35, cy: 0.3 }) }),
  ];
}

export const ball = () => [
  circle(1.5, 3, 10, { fill: '#02010F', opacity: 0.45, filter: blur(2, 10) }),
  circle(0, 0, 10, { fill: radial(['#FFFFFF', '#E8E6F0', '#8E8AA6'], { cx: 0.35, cy: 0.3, r: 0.7 }) }),
];
