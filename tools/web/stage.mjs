// Gathers what the web page ships, from the sources and a native build's generated assets:
//   <out>/assets/  the tables, atlases, skeletons and sounds (packaged into the page's files)
//   <out>/fonts/   the two faces cut down to the characters the game can show, with licences
// Sounds become Ogg Vorbis (ffmpeg), pictures are re-encoded smaller without loss, fonts are
// subset with fontTools (pyftsubset). Only what the game loads goes in: no contact sheet, no
// art descriptions, no workbook.
//
// node tools/web/stage.mjs --source <repository> --native <build>/assets_gen --out <dir>
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { isBundle, readBundle, writeBundle } from './AssetBundle.mjs';
import { palettePng } from './PngPalette.mjs';
import { recompressPng } from './PngRecompress.mjs';

function option(name) {
  const i = process.argv.indexOf(name);
  if (i < 0 || i + 1 >= process.argv.length) {
    console.error(`stage: ${name} is missing`);
    process.exit(2);
  }
  return path.resolve(process.argv[i + 1]);
}

const source = option('--source');
const native = option('--native');
const out = option('--out');

function fail(message) {
  console.error(`stage: ${message}`);
  process.exit(1);
}

function files(dir, filter) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile() && filter(f)).sort();
}

function copyAll(from, to, filter) {
  fs.mkdirSync(to, { recursive: true });
  const names = files(from, filter);
  for (const f of names) fs.copyFileSync(path.join(from, f), path.join(to, f));
  return names.length;
}

function walk(dir, filter, found = []) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(p, filter, found);
    else if (filter(entry.name)) found.push(p);
  }
  return found;
}

function run(command, args) {
  try {
    execFileSync(command, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (e) {
    fail(`${command} failed: ${e.stderr ? e.stderr.toString().trim().split('\n').slice(-3).join(' ') : e.message}`);
  }
}

if (!fs.existsSync(path.join(native, 'Atlases'))) {
  fail(`no generated art in ${native}: build the native game first (cmake --build --preset default)`);
}
fs.rmSync(out, { recursive: true, force: true });
const assets = path.join(out, 'assets');

// Tables and the packaged data folder come from the sources.
copyAll(path.join(source, 'assets', 'Jsons'), path.join(assets, 'Jsons'), (f) => f.endsWith('.json'));
const streaming = path.join(source, 'assets', 'StreamingAssets');
if (fs.existsSync(streaming)) fs.cpSync(streaming, path.join(assets, 'StreamingAssets'), { recursive: true });
// The packaged files made at build time (the leaderboard's head bundle) join them.
const madeStreaming = path.join(native, 'StreamingAssets');
if (fs.existsSync(madeStreaming)) fs.cpSync(madeStreaming, path.join(assets, 'StreamingAssets'), { recursive: true });
// A bundle's pictures (the leaderboard's portraits) each take a palette of their own where
// it changes no pixel visibly (PngPalette.mjs), else are re-encoded losslessly.
const bundleBytes = [0, 0];
const packaged = path.join(assets, 'StreamingAssets');
for (const file of fs.existsSync(packaged) ? walk(packaged, () => true) : []) {
  const bytes = fs.readFileSync(file);
  if (!isBundle(bytes)) continue;
  let pictures;
  try {
    pictures = readBundle(bytes);
  } catch (e) {
    fail(`${file}: ${e.message}`);
  }
  const smaller = writeBundle(pictures.map((p) => {
    const palette = palettePng(p.png);
    return { ...p, png: palette ? palette.png : recompressPng(p.png) };
  }));
  fs.writeFileSync(file, smaller);
  bundleBytes[0] += bytes.length;
  bundleBytes[1] += smaller.length;
}
// Text content that is not a table: the leaderboard's display names.
copyAll(path.join(source, 'assets', 'Data'), path.join(assets, 'Data'), (f) => f.endsWith('.txt'));

// The generated art and skeletons; the pictures re-encoded losslessly for the download (the
// game's build writes them for a quick start, not for size).
const atlases = copyAll(path.join(native, 'Atlases'), path.join(assets, 'Atlases'),
                        (f) => f.endsWith('.png') || f.endsWith('.json'));
for (const png of files(path.join(assets, 'Atlases'), (f) => f.endsWith('.png'))) {
  const file = path.join(assets, 'Atlases', png);
  fs.writeFileSync(file, recompressPng(fs.readFileSync(file)));
}
copyAll(path.join(native, 'Skeletons'), path.join(assets, 'Skeletons'), (f) => f.endsWith('.json'));

// Sounds: Ogg Vorbis is a tenth of the WAV's size and every browser decodes it.
const soundsOut = path.join(assets, 'Sounds');
fs.mkdirSync(soundsOut, { recursive: true });
const sounds = files(path.join(native, 'Sounds'), (f) => f.endsWith('.wav'));
for (const wav of sounds) {
  run('ffmpeg', ['-nostdin', '-loglevel', 'error', '-y', '-i', path.join(native, 'Sounds', wav),
                 '-c:a', 'libvorbis', '-q:a', '4', path.join(soundsOut, wav.replace(/\.wav$/, '.ogg'))]);
}

// Every character the game can put on screen: its texts live in the game's sources and tables.
const texts = [
  ...walk(path.join(source, 'game'), (f) => /\.(cpp|h)$/.test(f)),
  ...walk(path.join(source, 'engine'), (f) => /\.(cpp|h)$/.test(f)),
  ...walk(path.join(source, 'assets', 'Jsons'), (f) => f.endsWith('.json')),
  ...walk(path.join(source, 'assets', 'Data'), (f) => f.endsWith('.txt')),
];
const wide = new Set();
const symbols = new Set();
for (const file of texts) {
  for (const ch of fs.readFileSync(file, 'utf8')) {
    const cp = ch.codePointAt(0);
    if (cp >= 0x2e80) wide.add(cp);
    else if (cp > 0xff) symbols.add(cp);
  }
}
const hex = (cp) => 'U+' + cp.toString(16).toUpperCase().padStart(4, '0');
const sorted = (set) => [...set].sort((a, b) => a - b).map(hex);
// Latin-1 and the symbols the texts use; the CJK face only for the wide characters (the
// browser takes each glyph from the first face that has it).
const latin = ['U+0020-007E', 'U+00A0-00FF'].concat(sorted(symbols));
const cjk = sorted(wide).concat(['U+3000-303F', 'U+FF01-FF5E']);

const fontsOut = path.join(out, 'fonts');
fs.mkdirSync(fontsOut, { recursive: true });
const fontsIn = path.join(native, 'Fonts');
function subset(file, name, unicodes, extra = []) {
  const from = path.join(fontsIn, file);
  if (!fs.existsSync(from)) fail(`font ${from} is missing`);
  run('pyftsubset', [from, `--unicodes=${unicodes.join(',')}`, `--output-file=${path.join(fontsOut, name + '.ttf')}`,
                     '--layout-features=*', '--no-hinting', '--desubroutinize', ...extra]);
}
subset('DejaVuSans-Bold.ttf', 'DejaVuSans-Bold', latin);
subset('wqy-microhei.ttc', 'wqy-microhei', cjk, ['--font-number=0']);
copyAll(fontsIn, fontsOut, (f) => f.endsWith('.txt'));

const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
console.log(`stage: ${atlases} atlas files, ${sounds.length} sounds, ${wide.size} wide characters, ` +
            `bundles ${mb(bundleBytes[0])} -> ${mb(bundleBytes[1])} -> ${out}`);
