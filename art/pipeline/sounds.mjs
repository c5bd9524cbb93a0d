// Turns a sound recipe into WAV or MP3 bytes: sox plays each layer, and the mix is set to the one loudness.
import fs from 'node:fs';
import path from 'node:path';
import { cached, inScratchFolder, run } from './files.mjs';

const rate = 44100;
const rawFormat = ['-t', 'f32', '-r', `${rate}`, '-c', '1'];
const loudness = 0.11; // RMS of a sound's loudest tenth of a second
const highestPeak = 0.8;
const pipelineSource = fs.readFileSync(new URL(import.meta.url), 'utf8');

const toSamples = (bytes) => new Float32Array(Uint8Array.from(bytes).buffer);

async function mix(layers) {
  const play = ({ effects }) =>
    run('sox', ['-R', '-r', `${rate}`, '-n', ...rawFormat, '-', ...effects.split(' ')]);
  const voices = (await Promise.all(layers.map(play))).map(toSamples);
  const starts = layers.map((layer) => Math.round(layer.at * rate));
  const samples = new Float32Array(Math.max(...voices.map((voice, index) => starts[index] + voice.length)));
  voices.forEach((voice, index) => {
    for (let i = 0; i < voice.length; i++) samples[starts[index] + i] += voice[i] * layers[index].volume;
  });
  return samples;
}

function setLoudness(samples, level) {
  const window = rate / 10;
  let energy = 0;
  let mostEnergy = 0;
  let peak = 0;
  samples.forEach((sample, i) => {
    energy += sample ** 2 - (samples[i - window] ?? 0) ** 2;
    mostEnergy = Math.max(mostEnergy, energy);
    peak = Math.max(peak, Math.abs(sample));
  });
  if (peak === 0) throw new Error('the sound is silent');
  const gain = Math.min((loudness * level) / Math.sqrt(mostEnergy / window), highestPeak / peak);
  return samples.map((sample) => sample * gain);
}

export function renderSound(recipe, name) {
  const extension = path.extname(name);
  return cached(`${extension} ${JSON.stringify(recipe)} ${pipelineSource}`, async () => {
    const samples = setLoudness(await mix(recipe.layers), recipe.level);
    return inScratchFolder(async (folder) => {
      const file = path.join(folder, `sound${extension}`);
      const quality = extension === '.mp3' ? ['-C', '96'] : ['-b', '16', '-e', 'signed'];
      await run('sox', ['-R', ...rawFormat, '-', ...quality, file], { input: Buffer.from(samples.buffer) });
      return fs.readFileSync(file);
    });
  });
}
