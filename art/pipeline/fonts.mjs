// The weights of Inter that the app uses, taken from the installed fonts.
import fs from 'node:fs';
import path from 'node:path';
import { run } from './files.mjs';

const weights = ['Medium', 'SemiBold', 'Bold'];
const names = [
  ...weights.map((weight) => `Inter-${weight}.otf`),
  ...[...weights, 'ExtraBold', 'Black'].map((weight) => `InterDisplay-${weight}.otf`),
];

export async function fontFiles() {
  const installed = (await run('fc-list', ['--format', '%{file}\n'])).toString().split('\n');
  return new Map(
    names.map((name) => {
      const file = installed.find((candidate) => path.basename(candidate) === name);
      if (!file) throw new Error(`the font ${name} is not installed (package fonts-inter)`);
      return [name, fs.readFileSync(file)];
    }),
  );
}
