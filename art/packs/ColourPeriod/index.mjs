// The colour period table: the balls, bet areas and history dots that it shares with the wheel table.
import { shared } from '../ColourWheel/drawing.mjs';

export default { pictures: shared };
