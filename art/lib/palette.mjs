// The colours, gradients, shadows and patterns of the app. Theme.qml holds the same values for live items.
import { dropShadow, horizontal, linear, pattern, radial, texture } from './paint.mjs';
import { circle, path } from './shapes.mjs';

export const colours = {
  white: '#FFFFFF',
  muted: '#C4BFEE',
  gold: '#FFD666',
  win: '#6CF0A8',
  onGold: '#2A1600',
  onGreen: '#03240F',
  well: '#0C0A2B',
  line: '#4A4196',
  fieldLine: '#8F86E0',
  track: '#332C7A',
  dim: '#05031A',
  redSuit: '#C80F33',
  blackSuit: '#17152E',
};

export const gradients = {
  night: radial(['#3A2A94', '#171248', '#070620'], { cy: 0.42, r: 0.72 }),
  felt: radial(['#128A5A', '#0A6A46', '#03301F'], { cy: 0.42, r: 0.64 }),
  gold: linear(['#FFF0B3', '#FFCF4D', '#EE9F1E']),
  green: linear(['#9CF7C4', '#3DDC8A', '#17B065']),
  red: linear(['#CC2849', '#9C1236']),
  indigo: linear(['#453B9E', '#2A236E']),
  grey: linear(['#47436E', '#332F57']),
  panel: linear(['#272064', '#16123F']),
  bar: linear(['#1E1856', '#0E0B31']),
  trim: linear(['#FFF3C4', '#E3AC3C', '#9A6414', '#F2C862']),
  wood: linear(['#84451F', '#552711', '#33150A']),
  paper: linear(['#FFFFFF', '#ECE8F4']),
  cardBack: linear(['#B81F45', '#6E0C2B']),
  blue: linear(['#2458CC', '#14286E']),
  jade: linear(['#0A6B4B', '#053B2B']),
  crimson: linear(['#BC2444', '#640D28']),
  gloss: linear(['#FFFFFF/0.38', '#FFFFFF/0']),
  rim: linear(['#FFFFFF/0.55', '#FFFFFF/0.08', '#FFFFFF/0.2']),
  scrim: linear(['#08051F/0', '#08051F/0.72', '#08051F/0.86']),
  rule: horizontal(['#FFCF4D/0', '#FFCF4D/0.9', '#FFCF4D/0']),
};

export const shadows = {
  small: dropShadow(0, 3, 3, 0.45),
  panel: dropShadow(0, 8, 10, 0.5),
  deep: dropShadow(0, 18, 24, 0.65),
  card: dropShadow(-2, 3, 3, 0.4),
  glow: dropShadow(0, 0, 12, 0.8, '#FFCF4D'),
};

export const patterns = {
  lattice: pattern(56, 56, [
    path('M28 0Q32 24 56 28Q32 32 28 56Q24 32 0 28Q24 24 28 0Z', { stroke: colours.white, strokeWidth: 1.3 }),
    circle(28, 28, 2.5, { fill: colours.white }),
  ]),
  net: pattern(12, 12, path('M0 6L6 0L12 6L6 12Z', { stroke: colours.gold, strokeOpacity: 0.4 })),
};

/** Noise makes a PNG large: keep it out of big pictures in downloaded packs. */
export const textures = {
  cloth: texture(0.85, 2, '0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  .5 0 0 0 -.15'),
  woodGrain: texture('.006 .22', 3, '0 0 0 0 .1  0 0 0 0 .03  0 0 0 0 0  1.5 0 0 0 -.5'),
};
