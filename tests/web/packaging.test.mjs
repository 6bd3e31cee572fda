// The page's packaging of pictures: palette PNGs within their bound, and the asset bundle
// written back as the game reads it. No browser needed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import zlib from 'node:zlib';

import { isBundle, readBundle, writeBundle } from '../../tools/web/AssetBundle.mjs';
import { palettePng } from '../../tools/web/PngPalette.mjs';
import { SIGNATURE, chunk, unfilter } from '../../tools/web/PngRecompress.mjs';

// An 8-bit RGBA PNG of `pixel(x, y)` -> [r, g, b, a].
function rgbaPng(width, height, pixel) {
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) Buffer.from(pixel(x, y)).copy(raw, y * (width * 4 + 1) + 1 + x * 4);
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;
  ihdr[9] = 6;
  return Buffer.concat([SIGNATURE, chunk('IHDR', ihdr), chunk('IDAT', zlib.deflateSync(raw, { level: 0 })),
                        chunk('IEND', Buffer.alloc(0))]);
}

// The pixels of a palette PNG as [r, g, b, a] per pixel, row by row.
function palettePixels(png) {
  let width = 0, height = 0, plte = null, trns = Buffer.alloc(0);
  const idat = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      assert.equal(data[8], 8, 'eight bits per index');
      assert.equal(data[9], 3, 'a palette picture');
    }
    if (type === 'PLTE') plte = data;
    if (type === 'tRNS') trns = data;
    if (type === 'IDAT') idat.push(data);
    at += 12 + length;
  }
  const indices = unfilter(zlib.inflateSync(Buffer.concat(idat)), width, height, 1);
  return [...indices].map((i) => [plte[i * 3], plte[i * 3 + 1], plte[i * 3 + 2], i < trns.length ? trns[i] : 255]);
}

// A round badge on a clear ground: what a portrait looks like to the packager. With 'few'
// colours its two halves are flat and its edge nearly hard; with 'many' it is shaded from top
// to bottom and its edge fades over four pixels (about 770 colours).
const badge = (colours) => (x, y) => {
  const d = Math.hypot(x - 31.5, y - 31.5);
  const a = Math.max(0, Math.min(255, Math.round((28 - d) * (colours === 'few' ? 255 : 60))));
  if (a === 0) return [0, 0, 0, 0];
  if (colours === 'few') return [y < 32 ? 200 : 60, 100, 40, a];
  return [120 + Math.round((y * 60) / 63), 80, 40 + (x > 32 ? 100 : 0), a];
};

test('a picture of few colours keeps every pixel exactly', () => {
  const png = rgbaPng(64, 64, badge('few'));
  const out = palettePng(png);
  assert.ok(out, 'a palette picture is made');
  assert.equal(out.error, 0);
  assert.ok(out.png.length < png.length);
  const pixels = palettePixels(out.png);
  for (let y = 0; y < 64; ++y) {
    for (let x = 0; x < 64; ++x) assert.deepEqual(pixels[y * 64 + x], badge('few')(x, y), `pixel ${x},${y}`);
  }
});

test('a picture of many colours moves none by more than the bound, and see-through pixels stay so', () => {
  const png = rgbaPng(64, 64, badge('many'));
  const out = palettePng(png, 16);
  assert.ok(out, 'a palette picture is made');
  assert.ok(out.error > 0 && out.error <= 16, `largest change ${out.error}`);
  const pixels = palettePixels(out.png);
  let worst = 0;
  for (let y = 0; y < 64; ++y) {
    for (let x = 0; x < 64; ++x) {
      const want = badge('many')(x, y);
      const got = pixels[y * 64 + x];
      if (want[3] === 0) assert.equal(got[3], 0, `pixel ${x},${y} stays clear`);
      const k = (c) => [c[0] * c[3] / 255, c[1] * c[3] / 255, c[2] * c[3] / 255, c[3]];
      for (let i = 0; i < 4; ++i) worst = Math.max(worst, Math.abs(k(want)[i] - k(got)[i]));
    }
  }
  assert.ok(worst <= 16, `a pixel moved by ${worst}`);
  // Too tight a bound for such a picture: it is left alone.
  assert.equal(palettePng(png, 0.5), null);
});

test('what is not an 8-bit RGBA PNG is left alone', () => {
  assert.equal(palettePng(Buffer.from('not a picture')), null);
  const grey = rgbaPng(4, 4, () => [1, 2, 3, 255]);
  grey[8 + 8 + 9] = 0; // IHDR colour type: grey
  assert.equal(palettePng(grey), null);
});

test('a bundle is written back as the game reads it: scrambled magic, checksum, names in order', () => {
  const pictures = [
    { name: 'Alex', width: 2, height: 2, png: rgbaPng(2, 2, () => [9, 9, 9, 255]) },
    { name: 'Zoë', width: 3, height: 1, png: rgbaPng(3, 1, () => [0, 0, 0, 0]) },
  ];
  const bytes = writeBundle(pictures);
  assert.deepEqual([...bytes.subarray(0, 4)], [0xfe, 0x57, 0x48, 0x42]);
  assert.ok(isBundle(bytes));
  assert.deepEqual(readBundle(bytes), pictures);
  const damaged = Buffer.from(bytes);
  damaged[damaged.length - 1] ^= 1;
  assert.throws(() => readBundle(damaged), /checksum/);
  assert.throws(() => readBundle(bytes.subarray(0, bytes.length - 3)), /checksum|ends/);
  assert.equal(isBundle(Buffer.from('TWHB............')), false, 'an unscrambled magic is no bundle');
});
