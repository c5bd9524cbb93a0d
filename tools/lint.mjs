// Formats the sources, or checks their format and lints them: lint.mjs format | check [--label L] [--jobs N]
import { execFile, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { basename, dirname, extname, join } from 'node:path';
import { parseArgs } from 'node:util';
import * as prettier from 'prettier';

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: { label: { type: 'string' }, jobs: { type: 'string', default: '4' } },
});
const build = 'build/dev';
const qtTools = '/usr/lib/qt6/bin';
const passedFolder = join(process.env.XDG_CACHE_HOME ?? join(homedir(), '.cache'), 'parlour', 'lint');

const read = (file) => readFileSync(file, 'utf8');

function run(program, ...args) {
  return new Promise((resolve) =>
    execFile(program, args, { maxBuffer: 1 << 26 }, (error, output, errors) =>
      resolve({ failed: error !== null, output, errors }),
    ),
  );
}

const files = execFileSync('git', ['ls-files', '--cached', '--others', '--exclude-standard'], {
  encoding: 'utf8',
})
  .split('\n')
  .filter(existsSync);

// Deepest first, so that a file belongs to the first module that holds it.
const modules = files
  .filter((file) => basename(file) === 'CMakeLists.txt')
  .flatMap((file) => {
    const [, name, uri] = read(file).match(/^parlour_module\((\w+)\s+URI ([\w.]+)/m) ?? [];
    const label = read(file).match(/LABEL (\w+)/)?.[1] ?? name;
    return name
      ? [{ name, label, folder: dirname(file) + '/', qml: `${build}/qml/${uri.replaceAll('.', '/')}` }]
      : [];
  })
  .sort((a, b) => b.folder.length - a.folder.length);
const moduleOf = (file) => modules.find(({ folder }) => file.startsWith(folder));

// qmlformat 6.4 drops a pragma's value and mangles some newer JavaScript. Its result is taken only if it
// differs from the source in nothing but spaces, semicolons and order.
async function formatQml(file) {
  const { output } = await run(`${qtTools}/qmlformat`, file);
  const formatted = output.replace(/^pragma ComponentBehavior$/m, '$&: Bound');
  const letters = (text) => [...text.replace(/[\s;]/g, '')].sort().join('');
  return letters(formatted) === letters(read(file)) ? formatted : read(file);
}

const formatCpp = async (file) => (await run('clang-format-19', file)).output;
const formatScript = async (file) =>
  prettier.format(read(file), { ...(await prettier.resolveConfig(file)), filepath: file });
const formatters = { '.cpp': formatCpp, '.h': formatCpp, '.qml': formatQml, '.mjs': formatScript };

/** Skips a check that has already passed on the same inputs, in any checkout. A check gives its complaint. */
async function once(inputs, check) {
  const hash = createHash('sha256');
  for (const input of ['tools/lint.mjs', ...inputs]) hash.update(readFileSync(input));
  const stamp = join(passedFolder, hash.digest('hex'));
  if (existsSync(stamp)) return '';
  const complaint = await check();
  if (!complaint) writeFileSync(stamp, '');
  return complaint;
}

function checkFormat(file, { mend }) {
  return once(['.clang-format', 'package.json', file], async () => {
    const formatted = await formatters[extname(file)](file);
    if (formatted === read(file)) return '';
    if (mend && formatted) writeFileSync(file, formatted);
    return `${file} is not formatted; ./dev format mends that`;
  });
}

// The object file stands for the source together with every header that it includes.
function tidy(file) {
  const { name, folder } = moduleOf(file);
  const object = `${build}/${folder}CMakeFiles/${name}.dir/${file.slice(folder.length)}.o`;
  return once(['.clang-tidy', file, object], async () => {
    const { failed, output } = await run('clang-tidy-19', '--quiet', '-p', build, file);
    return failed ? output || `clang-tidy failed on ${file}` : '';
  });
}

// The build's copies are linted, because there each file lies beside its module's qmldir.
async function lintQml(module) {
  const copies = files
    .filter((file) => file.endsWith('.qml') && moduleOf(file) === module)
    .map((file) => join(module.qml, basename(file)));
  if (copies.length === 0) return '';
  const { failed, output, errors } = await run(`${qtTools}/qmllint`, '-I', `${build}/qml`, ...copies);
  return failed ? errors + output || `qmllint failed on ${module.name}` : '';
}

// Two types of one name outside any namespace are one type to the linker, which then keeps one of their
// inline functions for both: a record read with the other's members, with no warning at all.
function checkTypeNames() {
  const owners = new Map();
  for (const file of files.filter((file) => /\.(h|cpp)$/.test(file) && !/(^|\/)tests\//.test(file))) {
    let depth = 0;
    for (const line of read(file).split('\n')) {
      if (/^namespace\b[^;]*\{/.test(line)) depth++;
      else if (/^\}\s*\/\/\s*namespace/.test(line)) depth--;
      const [, name] =
        (depth === 0 && line.match(/^(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)\b(?!::)(?![^{]*;\s*$)/)) ||
        [];
      if (name) owners.set(name, [...(owners.get(name) ?? []), file]);
    }
  }
  return [...owners]
    .filter(([, where]) => new Set(where).size > 1)
    .map(
      ([name, where]) =>
        `${name} is defined outside a namespace in ${[...new Set(where)].join(' and ')}; rename one`,
    )
    .join('\n');
}

async function checkAndroid() {
  const { failed, errors } = await run('tools/check-android.sh');
  return failed ? errors : '';
}

async function complaintsOf(checks) {
  const complaints = [];
  const work = async () => {
    while (checks.length > 0) complaints.push(await checks.shift()());
  };
  await Promise.all(Array.from({ length: Number(options.jobs) }, work));
  return complaints.filter(Boolean);
}

mkdirSync(passedFolder, { recursive: true });
const formatted = files.filter((file) => extname(file) in formatters);

if (positionals[0] === 'format') {
  await complaintsOf(formatted.map((file) => () => checkFormat(file, { mend: true })));
} else {
  const chosen = modules.filter(({ label }) => !options.label || label === options.label);
  const isChosen = (file) => chosen.includes(moduleOf(file));
  const isProduct = (file) => file.endsWith('.cpp') && !/\/tests\/|\/main\.cpp$/.test(file);
  const complaints = await complaintsOf([
    ...chosen.map((module) => () => lintQml(module)),
    ...(isChosen('engine/') ? [checkAndroid] : []),
    async () => checkTypeNames(),
    ...files.filter((file) => isChosen(file) && isProduct(file)).map((file) => () => tidy(file)),
    ...formatted
      .filter((file) => !options.label || isChosen(file) || !moduleOf(file))
      .map((file) => () => checkFormat(file, { mend: false })),
  ]);
  for (const complaint of complaints) console.error(complaint);
  process.exitCode = complaints.length > 0 ? 1 : 0;
}
