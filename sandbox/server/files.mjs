import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { html } from './replies.mjs';

/** The file names in a folder, with "2" before "10"; none when the folder is missing. */
export function listFiles(folder) {
  if (!existsSync(folder)) return [];
  return readdirSync(folder).sort((a, b) => a.localeCompare(b, 'en', { numeric: true }));
}

const bytes = (name, body) => body && { status: 200, type: extname(name) || 'bin', body };

function file(folder, encodedName) {
  let path;
  try {
    path = join(folder, basename(decodeURIComponent(encodedName)));
    // Read in one go: a call that is still open between two ticks counts as held back on purpose.
    if (!statSync(path, { throwIfNoEntry: false })?.isFile()) return undefined;
  } catch {
    return undefined; // A name that is no file's, such as a bad escape or one too long for the disk.
  }
  return bytes(path, readFileSync(path));
}

const page = (title, text) => () =>
  html(`<!doctype html><meta charset="utf-8"><title>${title}</title><h1>${title}</h1><p>${text}</p>`);

/** Content packs, pictures and the legal pages. */
export function serveFiles({ api, uploads, assets }) {
  const served = join(assets, 'served');
  api.raw('content/*', ({ rest }) => file(join(assets, 'content'), rest));
  api.raw(
    'data/post/*',
    ({ rest }) =>
      bytes(rest, uploads.read(rest)) ??
      file(join(served, 'avatars'), rest) ??
      file(join(served, 'rooms'), rest),
  );
  api.raw(
    'uploads/banner/*',
    ({ rest }) => file(join(served, 'banners'), rest) ?? file(join(served, 'agents'), rest),
  );
  api.raw('uploads/images/*', ({ rest }) => file(served, rest));

  const privacy = page(
    'Privacy Policy',
    'The sandbox keeps what you enter in memory and forgets it when it stops.',
  );
  api.raw('terms-conditions', page('Terms and Conditions', 'This is a sandbox. Its money is play money.'));
  api.raw('privacy-policy', privacy);
  api.raw('site/*', privacy);
}
