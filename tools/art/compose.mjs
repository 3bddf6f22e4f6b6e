// Builds the SVG document of one sprite entry: an icon of an installed set or a hand-written file, dressed up.
import fs from 'node:fs';
import path from 'node:path';

export const PACKAGES = new URL('../../node_modules', import.meta.url).pathname;

const INK = '#070A1C';
const DEFAULT_SIZE = 192;
const ICON_SETS = { game: 'game-icons', noto: 'noto' };
const loadedSets = new Map();

function fromSet(set, name) {
  if (!loadedSets.has(set)) {
    loadedSets.set(set, JSON.parse(fs.readFileSync(path.join(PACKAGES, '@iconify-json', ICON_SETS[set], 'icons.json'))));
  }
  const { icons, aliases, width, height } = loadedSets.get(set);
  const icon = icons[name] ?? icons[aliases?.[name]?.parent];
  if (!icon) throw new Error(`no icon "${name}" in the set "${set}"`);
  return { body: icon.body, box: [0, 0, icon.width ?? width, icon.height ?? height] };
}

function fromFile(file) {
  const [, attributes, body] = fs.readFileSync(file, 'utf8').match(/<svg([^>]*)>([\s\S]*)<\/svg>/) ?? [];
  const box = attributes?.match(/viewBox="([^"]*)"/)?.[1].trim().split(/[ ,]+/).map(Number);
  if (!box) throw new Error(`${file} needs an <svg> element with a viewBox`);
  return { body, box, size: Number(attributes.match(/\swidth="(\d+)"/)?.[1]) || undefined };
}

function load(icon, iconsDir) {
  const [set, name] = icon.split(':');
  if (set === 'svg') return fromFile(path.join(iconsDir, name));
  if (set === 'flag') return fromFile(path.join(PACKAGES, 'flag-icons/flags/4x3', `${name}.svg`));
  if (set in ICON_SETS) return fromSet(set, name);
  throw new Error(`unknown icon set "${set}"`);
}

/** The hand-written text that an entry depends on; installed sets change only with the lock file. */
export function sourceText({ icon }, iconsDir) {
  return icon.startsWith('svg:') ? fs.readFileSync(path.join(iconsDir, icon.slice('svg:'.length)), 'utf8') : '';
}

function gradient(id, colors, units = '') {
  const list = [colors].flat();
  const stops = list.map((color, i) => `<stop offset="${i / Math.max(list.length - 1, 1)}" stop-color="${color}"/>`);
  return `<linearGradient id="${id}" x1="0" x2="0" ${units || 'y1="0" y2="1"'}>${stops.join('')}</linearGradient>`;
}

/** A blurred silhouette cut at a low threshold gives a round-cornered border, like a sticker's. */
function outlineFilter(color) {
  return `<filter id="qv-outline" filterUnits="userSpaceOnUse" x="0" y="0" width="100%" height="100%">
    <feGaussianBlur in="SourceAlpha" stdDeviation="2.3"/><feOffset dy="1"/>
    <feComponentTransfer result="wide"><feFuncA type="linear" slope="14" intercept="-0.5"/></feComponentTransfer>
    <feFlood flood-color="${color}"/><feComposite in2="wide" operator="in"/>
    <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>`;
}

export function composeSvg(entry, iconsDir) {
  const { body, box, size: ownSize } = load(entry.icon, iconsDir);
  const [left, top, boxWidth, boxHeight] = box;
  const outline = entry.outline ?? /^(game|noto):/.test(entry.icon);
  const width = entry.size ?? ownSize ?? DEFAULT_SIZE;
  const tall = (100 * boxHeight) / boxWidth;
  const margin = entry.plate ? 17 : outline ? 7 : 0;
  const scale = (100 - 2 * margin) / boxWidth;

  const definitions = [
    gradient('qv-fill', entry.color ?? ['#FFFFFF', '#C9D6FF'], `gradientUnits="userSpaceOnUse" y1="${top}" y2="${top + boxHeight}"`),
    entry.plate ? gradient('qv-plate', entry.plate) : '',
    outline ? outlineFilter(outline === true ? INK : outline) : '',
  ];
  const plate = entry.plate
    ? `<rect x="3" y="3" width="94" height="${tall - 6}" rx="${entry.round ? 47 : 22}" fill="url(#qv-plate)" stroke="${INK}" stroke-width="4"/>
       <rect x="7" y="7" width="86" height="${tall - 14}" rx="${entry.round ? 43 : 18}" fill="none" stroke="#FFF" stroke-opacity=".3" stroke-width="2.5"/>`
    : '';
  const placement = `translate(50 ${tall / 2}) rotate(${entry.rotate ?? 0}) scale(${entry.flip ? -scale : scale} ${scale})
    translate(${-left - boxWidth / 2} ${-top - boxHeight / 2})`;
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 100 ${tall}"
    width="${width}" height="${Math.round((width * tall) / 100)}"><defs>${definitions.join('')}</defs>${plate}
    <g ${outline ? 'filter="url(#qv-outline)"' : ''}><g transform="${placement}">${body.replaceAll('currentColor', 'url(#qv-fill)')}</g></g></svg>`;
}
