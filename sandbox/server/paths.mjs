/** A path without its query and without leading, trailing or repeated slashes. */
export const tidy = (path) => path.split('?')[0].split('/').filter(Boolean).join('/');

/**
 * Matches a path against a pattern, whatever their slashes and letter case. A pattern that ends in "*"
 * takes any rest. Returns that rest ("" for a whole match), or undefined.
 */
export function match(pattern, path) {
  const [wanted, given] = [tidy(pattern).toLowerCase(), tidy(path)];
  if (!wanted.endsWith('*')) return given.toLowerCase() === wanted ? '' : undefined;
  const prefix = wanted.slice(0, -1);
  return given.toLowerCase().startsWith(prefix) ? given.slice(prefix.length) : undefined;
}

export const matches = (pattern, path) => match(pattern, path) !== undefined;
