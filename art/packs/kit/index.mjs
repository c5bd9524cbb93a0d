// The pictures behind the common controls (uikit/controls). Ships with the app.
import glyphs from './glyphs.mjs';
import illustrations from './illustrations.mjs';
import surfaces from './surfaces.mjs';

export default { builtin: true, pictures: { ...surfaces, ...illustrations, ...glyphs } };
