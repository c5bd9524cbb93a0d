// Finds the packs in art/packs and turns each into its files and its Qt resource archive.
import fs from 'node:fs';
import path from 'node:path';
import { cached, inScratchFolder, makeAll, run, sha256, syncFolder } from './files.mjs';
import { renderPicture } from './pictures.mjs';
import { renderSound } from './sounds.mjs';

const packsFolder = new URL('../packs/', import.meta.url);
const moduleOf = (key) =>
  [`${key}.mjs`, `${key}/index.mjs`].map((file) => new URL(file, packsFolder)).find(fs.existsSync);

export function packKeys() {
  const keys = fs.readdirSync(packsFolder).map((name) => name.replace(/\.mjs$/, ''));
  return [...new Set(keys)].filter(moduleOf).sort();
}

export async function renderPack(key) {
  if (!moduleOf(key)) throw new Error(`no pack "${key}"; there are: ${packKeys().join(', ')}`);
  const { builtin = false, pictures = {}, sounds = {} } = (await import(moduleOf(key))).default;
  const [pictureFiles, soundFiles] = await Promise.all([
    makeAll(pictures, renderPicture, (name) => `${name}@2x.png`),
    makeAll(sounds, renderSound),
  ]);
  return { key, builtin, pictures: pictureFiles, sounds: soundFiles };
}

/** The same files always give the same bytes, so an unchanged pack is never downloaded twice. */
export function archive(pack, rcc) {
  const files = new Map([...pack.pictures, ...pack.sounds]);
  const names = [...files.keys()].sort();
  return cached(`rcc ${names.map((name) => `${name} ${sha256(files.get(name))}`)}`, () =>
    inScratchFolder(async (folder) => {
      syncFolder(folder, files);
      const list = path.join(folder, 'pack.qrc');
      const output = path.join(folder, 'pack.rcc');
      const entries = names.map((name) => `<file>${name}</file>`).join('');
      fs.writeFileSync(list, `<RCC><qresource prefix="/">${entries}</qresource></RCC>`);
      await run(rcc, ['--binary', '--no-zstd', '--no-compress', '-o', output, list], {
        env: { QT_RCC_SOURCE_DATE_OVERRIDE: '1', QT_HASH_SEED: '0' },
      });
      return fs.readFileSync(output);
    }),
  );
}
