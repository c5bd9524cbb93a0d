// File and process helpers of the art build: hashing, atomic writes, the shared cache and a job limit.
import { execFile } from 'node:child_process';
import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const cacheFolder = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'parlour/art');

export const sha256 = (data) => createHash('sha256').update(data).digest('hex');

/** Leaves the file untouched when it already holds `data`; otherwise replaces it in one step. */
export function writeIfChanged(file, data) {
  if (fs.existsSync(file) && fs.readFileSync(file).equals(data)) return;
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const draft = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(draft, data);
  fs.renameSync(draft, file);
}

/** Makes `folder` hold exactly `files`, a map of relative name to bytes. */
export function syncFolder(folder, files) {
  fs.mkdirSync(folder, { recursive: true });
  for (const [name, data] of files) writeIfChanged(path.join(folder, name), data);
  removeStale(folder, files, '');
}

function removeStale(folder, files, prefix) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      removeStale(file, files, `${prefix}${entry.name}/`);
      if (fs.readdirSync(file).length === 0) fs.rmdirSync(file);
    } else if (!files.has(prefix + entry.name)) {
      fs.rmSync(file);
    }
  }
}

/** The bytes that `make` produces for `recipe`, made once and then shared by every checkout. */
export async function cached(recipe, make) {
  const file = path.join(cacheFolder, sha256(recipe));
  if (fs.existsSync(file)) return fs.readFileSync(file);
  const data = await make();
  writeIfChanged(file, data);
  return data;
}

export async function inScratchFolder(work) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'parlour-art-'));
  try {
    return await work(folder);
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
}

let freeSlots = os.cpus().length || 1;
const waiting = [];

/** Runs a tool, at most one per core at a time, and resolves to its output. */
export async function run(tool, args, { input, env } = {}) {
  if (freeSlots > 0) freeSlots--;
  else await new Promise((resolve) => waiting.push(resolve));
  try {
    return await new Promise((resolve, reject) => {
      const options = { encoding: 'buffer', maxBuffer: Infinity, env: { ...process.env, ...env } };
      const child = execFile(tool, args, options, (error, output) =>
        error ? reject(error) : resolve(output),
      );
      child.stdin.on('error', () => {}); // A tool that quits early is reported through its exit status.
      child.stdin.end(input);
    });
  } finally {
    if (waiting.length > 0) waiting.shift()();
    else freeSlots++;
  }
}

/** Resolves an object of recipes into a map of name to bytes; a failure names its recipe. */
export async function makeAll(recipes, make, fileName = (name) => name) {
  const entries = Object.entries(recipes).map(async ([name, recipe]) => {
    try {
      return [fileName(name), await make(recipe, name)];
    } catch (error) {
      throw new Error(`${name}: ${error.message}`);
    }
  });
  return new Map(await Promise.all(entries));
}
