// Builds every picture, sound and content pack of the app; see docs/look.md.
//   node art/build.mjs --out DIR [--rcc PATH] [--only PACK]
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { makeAll, sha256, syncFolder, writeIfChanged } from './pipeline/files.mjs';
import { fontFiles } from './pipeline/fonts.mjs';
import { archive, packKeys, renderPack } from './pipeline/packs.mjs';
import { renderPicture } from './pipeline/pictures.mjs';
import { renderSound } from './pipeline/sounds.mjs';
import served from './served.mjs';
import sounds from './sounds.mjs';

const largestDownload = 4 * 1024 * 1024;

async function buildPack(key, rcc) {
  const pack = await renderPack(key);
  const data = await archive(pack, rcc);
  if (!pack.builtin && data.length > largestDownload) {
    throw new Error(
      `pack ${key} has ${data.length} bytes, over ${largestDownload}; make large pictures soft`,
    );
  }
  const hash = sha256(data);
  const file = pack.builtin ? `${key}.rcc` : `${key}-${hash.slice(0, 8)}.rcc`;
  return { ...pack, data, file, entry: { key, file, size: data.length, sha256: hash } };
}

const catalogueOf = (entries) => Buffer.from(`${JSON.stringify({ packs: entries }, null, 2)}\n`);
const archivesOf = (packs) => new Map(packs.map((pack) => [pack.file, pack.data]));

async function buildEverything({ out, rcc }) {
  const fonts = await fontFiles(); // First: without them, pictures would be cached in the wrong typeface.
  const [packs, audio, loose] = await Promise.all([
    Promise.all(packKeys().map((key) => buildPack(key, rcc))),
    makeAll(sounds, renderSound),
    makeAll(served, renderPicture),
  ]);
  const downloads = packs.filter((pack) => !pack.builtin);
  const catalogue = catalogueOf(downloads.map((pack) => pack.entry));
  const pictures = packs.flatMap((pack) =>
    [...pack.pictures].map(([name, png]) => [`${pack.key}/${name}`, png]),
  );

  syncFolder(path.join(out, 'fonts'), fonts);
  syncFolder(path.join(out, 'Audio'), audio);
  syncFolder(path.join(out, 'served'), loose);
  syncFolder(path.join(out, 'pictures'), new Map(pictures));
  syncFolder(path.join(out, 'builtin'), archivesOf(packs.filter((pack) => pack.builtin)));
  syncFolder(path.join(out, 'content'), archivesOf(downloads).set('catalogue.json', catalogue));
}

/** Rebuilds one pack and leaves the rest of the output as it is. */
async function buildOnly({ out, rcc, only }) {
  await fontFiles();
  const pack = await buildPack(only, rcc);
  syncFolder(path.join(out, 'pictures', only), pack.pictures);
  writeIfChanged(path.join(out, pack.builtin ? 'builtin' : 'content', pack.file), pack.data);
  if (pack.builtin) return;

  const catalogue = path.join(out, 'content/catalogue.json');
  const listed = fs.existsSync(catalogue) ? JSON.parse(fs.readFileSync(catalogue)).packs : [];
  const old = listed.find((entry) => entry.key === only);
  const entries = old ? listed.map((entry) => (entry === old ? pack.entry : entry)) : [...listed, pack.entry];
  writeIfChanged(catalogue, catalogueOf(entries));
  if (old && old.file !== pack.file) fs.rmSync(path.join(out, 'content', old.file), { force: true });
}

try {
  const { values } = parseArgs({
    options: { out: { type: 'string' }, rcc: { type: 'string' }, only: { type: 'string' } },
  });
  if (!values.out) throw new Error('usage: node art/build.mjs --out DIR [--rcc PATH] [--only PACK]');
  const options = { rcc: '/usr/lib/qt6/libexec/rcc', ...values };
  await (options.only ? buildOnly(options) : buildEverything(options));
} catch (error) {
  console.error(`art: ${error.message}`);
  process.exitCode = 1;
}
