// The stand-in for both servers: one process on loopback, play money only. See docs/sandbox.md.
import { readFileSync, renameSync, rmSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { parseArgs } from 'node:util';
import { Sandbox } from './server/sandbox.mjs';

const { values: flags } = parseArgs({
  options: {
    settings: { type: 'string' },
    assets: { type: 'string' },
    port: { type: 'string', default: '0' },
    seed: { type: 'string', default: String(Date.now()) },
    'manual-clock': { type: 'boolean', default: false },
    'exit-with-stdin': { type: 'boolean', default: false },
    heartbeat: { type: 'string', default: '25000' },
    cert: { type: 'string' },
    key: { type: 'string' },
  },
});

if (!flags.settings || !flags.assets) {
  console.error(
    'usage: node sandbox/main.mjs --settings FILE --assets DIR [--port N] [--seed N] [--manual-clock]\n' +
      '                             [--exit-with-stdin] [--heartbeat MS] [--cert PEM --key PEM]',
  );
  process.exit(2);
}

function writeSettings(file, settings) {
  const draft = `${file}.new`;
  mkdirSync(dirname(file), { recursive: true });
  rmSync(draft, { force: true });
  writeFileSync(draft, JSON.stringify(settings, null, 2) + '\n', { mode: 0o600 });
  renameSync(draft, file);
}

const sandbox = new Sandbox({
  assets: flags.assets,
  seed: flags.seed,
  manualClock: flags['manual-clock'],
  heartbeat: Number(flags.heartbeat),
  tls: flags.cert && { cert: readFileSync(flags.cert), key: readFileSync(flags.key) },
});
await sandbox.load('routes');
await sandbox.load('games');
await sandbox.listen(Number(flags.port));

// From here on a mistake in one game must not take the others down.
process.on('uncaughtException', (error) => sandbox.report(error));
if (flags['exit-with-stdin']) process.stdin.on('close', () => process.exit(0)).resume();

writeSettings(flags.settings, {
  BaseUrl: `${sandbox.origin}/`,
  BaseSocketUrl: sandbox.origin,
  ContentUrl: `${sandbox.origin}/content/`,
  WebsiteUrl: `${sandbox.origin}/site/`,
  TokenLoginHeader: sandbox.apiToken,
});
console.log(`Sandbox ready at ${sandbox.origin}`);
