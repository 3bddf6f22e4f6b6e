// Turns assets/icons/ into the pictures that the game loads: node build.mjs ICONS_DIR OUTPUT_DIR
// Pictures are cached by the hash of their description, so a run with nothing to do takes a moment.
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { composeSvg, PACKAGES, sourceText } from './compose.mjs';

const [iconsDir, outputDir] = process.argv.slice(2);
const cacheDir = path.join(PACKAGES, '.cache', 'quorvane-art');
const here = path.dirname(new URL(import.meta.url).pathname);
const recipeVersion = ['compose.mjs', '../../package-lock.json'].map((file) => fs.readFileSync(path.join(here, file))).join();

function filesUnder(folder, extension) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return filesUnder(file, extension);
    return file.endsWith(extension) ? [file] : [];
  }).sort();
}

function failAt(place, error) {
  console.error(`${place}: error: ${error.message}`);
  process.exitCode = 1;
}

function spelledOut(text) {
  if (text.startsWith('model:')) return { model: text.slice('model:'.length) };
  return text.includes(':') ? { icon: text } : { like: text };
}

/** Every sprite as name -> { place, entry }. A listed name replaces the SVG file of the same name. */
function readSprites() {
  const sprites = new Map();
  for (const file of filesUnder(path.join(PACKAGES, 'flag-icons/flags/4x3'), '.svg')) {
    const code = path.basename(file, '.svg');
    sprites.set(`flag-${code}`, { place: file, entry: { icon: `flag:${code}`, size: 96 } });
  }
  for (const file of filesUnder(iconsDir, '.svg')) {
    sprites.set(path.basename(file, '.svg'), { place: file, entry: { icon: `svg:${path.relative(iconsDir, file)}` } });
  }
  const listedIn = new Map();
  for (const file of filesUnder(iconsDir, '.json')) {
    try {
      const { $defaults, ...entries } = JSON.parse(fs.readFileSync(file, 'utf8'));
      for (const [name, written] of Object.entries(entries)) {
        if (listedIn.has(name)) console.error(`${file}: warning: "${name}" is also in ${listedIn.get(name)}`);
        listedIn.set(name, file);
        const entry = typeof written === 'string' ? spelledOut(written) : written;
        sprites.set(name, { place: `${file}: ${name}`, entry: entry.like ? entry : { ...$defaults, ...entry } });
      }
    } catch (error) {
      failAt(file, error);
    }
  }
  return sprites;
}

function resolve(sprites, name, trail = []) {
  if (!sprites.has(name)) throw new Error(`no sprite "${name}"`);
  if (trail.includes(name)) throw new Error(`"${name}" is like itself`);
  const { like, ...own } = sprites.get(name).entry;
  if (!like) return own;
  const base = resolve(sprites, like, [...trail, name]);
  return base.panel ? { panel: { ...base.panel, ...own.panel } } : { ...base, ...own };
}

function rasterise(svg, file) {
  const partial = `${file}.${process.pid}`;
  return new Promise((done, failed) => {
    const child = execFile('rsvg-convert', ['-o', partial], (error) => {
      if (error) return failed(error);
      fs.renameSync(partial, file);
      done();
    });
    child.stdin.end(svg);
  });
}

function writeIfChanged(file, text) {
  if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) fs.writeFileSync(file, text);
}

const spritesDir = path.join(outputDir, 'sprites');
for (const folder of [cacheDir, spritesDir]) fs.mkdirSync(folder, { recursive: true });

const sprites = readSprites();
const index = {};
const pictures = new Map();
for (const [name, { place }] of sprites) {
  try {
    const entry = resolve(sprites, name);
    if (entry.panel || entry.model) {
      index[name] = entry.panel ? { panel: entry.panel } : { rendered: `model:${entry.model}` };
      continue;
    }
    if (!entry.icon) throw new Error('needs one of "icon", "panel", "model" and "like"');
    const recipe = recipeVersion + JSON.stringify(entry) + sourceText(entry, iconsDir);
    const picture = `${createHash('sha1').update(recipe).digest('hex').slice(0, 16)}.png`;
    index[name] = { picture };
    pictures.set(picture, { place, entry });
  } catch (error) {
    failAt(place, error);
  }
}

const pending = [...pictures].filter(([picture]) => !fs.existsSync(path.join(spritesDir, picture)));
await Promise.all(os.cpus().map(async () => {
  while (pending.length > 0) {
    const [picture, { place, entry }] = pending.pop();
    const cached = path.join(cacheDir, picture);
    try {
      if (!fs.existsSync(cached)) await rasterise(composeSvg(entry, iconsDir), cached);
      fs.copyFileSync(cached, path.join(spritesDir, picture));
    } catch (error) {
      failAt(place, error);
    }
  }
}));
for (const stale of fs.readdirSync(spritesDir).filter((picture) => !pictures.has(picture))) {
  fs.rmSync(path.join(spritesDir, stale));
}
writeIfChanged(path.join(outputDir, 'sprites.json'), JSON.stringify(index, null, 1));
