// Every glyph in every ink, as `glyph-<name>-<ink>`.
import { centred, colours, glyph, glyphNames } from '../../lib/index.mjs';

const inks = { white: colours.white, muted: colours.muted, gold: colours.gold, dark: colours.onGold };

export default Object.fromEntries(
  glyphNames.flatMap((name) =>
    Object.entries(inks).map(([ink, colour]) => [
      `glyph-${name}-${ink}`,
      centred(44, 44, glyph(name, 0, 0, { size: 40, colour })),
    ]),
  ),
);
