// The drawing kit. A pack imports everything it needs from here.
export * from './svg.mjs';
export * from './paint.mjs';
export * from './palette.mjs';
export * from './shapes.mjs';
export * from './icons.mjs';
export * from './glyphs.mjs';
export * from './light.mjs';
export * from './surfaces.mjs';
export * from './money.mjs';
export * from './cards.mjs';
export * from './dice.mjs';
export * from './people.mjs';
export * from './table.mjs';
export * from './sound.mjs';
