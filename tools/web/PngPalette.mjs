// A PNG with at most 256 colours for the download: an 8-bit RGBA picture re-encoded with a
// palette (PNG colour type 3, its alphas in a tRNS chunk), when no pixel moves by more than
// `maxError` in any channel. Painted pictures with soft edges have a thousand or so colours,
// most of them the blends along their outlines; 256 well-chosen ones are within a few steps of
// every one of them. The colours are chosen by median cut and a few rounds of k-means on the
// picture's own colours, compared premultiplied (as they show over whatever is behind them).
// Fully transparent pixels keep an entry of their own, so the picture's outline stays exact.
import zlib from 'node:zlib';

import { SIGNATURE, chunk, refilter, unfilter } from './PngRecompress.mjs';

/// The largest change of a premultiplied channel (0..255) that the palette may make by default.
export const DEFAULT_MAX_ERROR = 16;

function readPng(input) {
  if (input.length < 8 || !input.subarray(0, 8).equals(SIGNATURE)) return null;
  const idat = [];
  let header = null;
  for (let at = 8; at + 12 <= input.length;) {
    const length = input.readUInt32BE(at);
    const type = input.toString('latin1', at + 4, at + 8);
    const data = input.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') header = data;
    else if (type === 'IDAT') idat.push(data);
    at += 12 + length;
    if (type === 'IEND') break;
  }
  if (!header || header.length < 13) return null;
  const width = header.readUInt32BE(0);
  const height = header.readUInt32BE(4);
  // 8-bit RGBA, not interlaced: what the game's painters write.
  if (header[8] !== 8 || header[9] !== 6 || header[12] !== 0) return null;
  return { width, height, rows: unfilter(zlib.inflateSync(Buffer.concat(idat)), width, height, 4) };
}

function premultiplied(rgba) {
  const a = rgba & 0xff;
  const k = a / 255;
  return [((rgba >>> 24) & 0xff) * k, ((rgba >>> 16) & 0xff) * k, ((rgba >>> 8) & 0xff) * k, a];
}

function distance2(p, q) {
  const d0 = p[0] - q[0];
  const d1 = p[1] - q[1];
  const d2 = p[2] - q[2];
  const d3 = p[3] - q[3];
  return d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
}

// The weighted mean and the spread of a set of colours.
function box(colours) {
  const mean = [0, 0, 0, 0];
  let weight = 0;
  for (const c of colours) {
    for (let k = 0; k < 4; ++k) mean[k] += c.p[k] * c.count;
    weight += c.count;
  }
  for (let k = 0; k < 4; ++k) mean[k] /= weight;
  let error = 0;
  const spread = [0, 0, 0, 0];
  for (const c of colours) {
    for (let k = 0; k < 4; ++k) spread[k] += (c.p[k] - mean[k]) ** 2 * c.count;
    error += distance2(c.p, mean) * c.count;
  }
  return { colours, mean, error, spread };
}

// Median cut: the box with the largest squared error is halved, by weight, across its widest
// channel, until there are `size` boxes (or no box holds two colours).
function medianCut(colours, size) {
  const boxes = [box(colours)];
  while (boxes.length < size) {
    let worst = -1;
    for (let i = 0; i < boxes.length; ++i) {
      if (boxes[i].colours.length > 1 && (worst < 0 || boxes[i].error > boxes[worst].error)) worst = i;
    }
    if (worst < 0) break;
    const { colours: members, spread } = boxes[worst];
    const axis = spread.indexOf(Math.max(...spread));
    const sorted = [...members].sort((a, b) => a.p[axis] - b.p[axis]);
    const total = sorted.reduce((sum, c) => sum + c.count, 0);
    let cut = 1;
    for (let seen = sorted[0].count; cut < sorted.length - 1 && seen + sorted[cut].count <= total / 2; ++cut) {
      seen += sorted[cut].count;
    }
    boxes.splice(worst, 1, box(sorted.slice(0, cut)), box(sorted.slice(cut)));
  }
  return boxes.map((b) => b.mean);
}

// A premultiplied colour as the straight 8-bit RGBA a palette stores, and back.
function straight(p) {
  const a = Math.min(255, Math.max(0, Math.round(p[3])));
  if (a === 0) return [0, 0, 0, 0];
  const c = (v) => Math.min(255, Math.max(0, Math.round((v * 255) / a)));
  return [c(p[0]), c(p[1]), c(p[2]), a];
}
const toPremultiplied = (s) => premultiplied(((s[0] << 24) | (s[1] << 16) | (s[2] << 8) | s[3]) >>> 0);

function nearest(p, palette) {
  let best = 0;
  let bestDistance = Infinity;
  for (let i = 0; i < palette.length; ++i) {
    const d = distance2(p, palette[i]);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

function deflated(indices, width, height) {
  // Filter 0 on every row usually suits a palette best; the per-row choice is tried as well.
  const plain = Buffer.alloc((width + 1) * height);
  for (let y = 0; y < height; ++y) indices.copy(plain, y * (width + 1) + 1, y * width, (y + 1) * width);
  const a = zlib.deflateSync(plain, { level: 9, memLevel: 9 });
  const b = zlib.deflateSync(refilter(indices, width, height, 1), { level: 9, memLevel: 9 });
  return a.length <= b.length ? a : b;
}

/// The palette PNG of `input` and the largest change it makes, or null when `input` is not an
/// 8-bit RGBA PNG, when a palette would move a pixel by more than `maxError`, or when it would
/// not be smaller.
export function palettePng(input, maxError = DEFAULT_MAX_ERROR) {
  const picture = readPng(input);
  if (!picture) return null;
  const { width, height, rows } = picture;
  const counts = new Map();
  for (let i = 0; i < rows.length; i += 4) {
    const rgba = rows[i + 3] === 0 ? 0 : rows.readUInt32BE(i);
    counts.set(rgba, (counts.get(rgba) || 0) + 1);
  }
  const visible = [...counts].filter(([rgba]) => rgba !== 0).map(([rgba, count]) => ({ rgba, count, p: premultiplied(rgba) }));
  const size = counts.has(0) ? 255 : 256;
  let centres = visible.length <= size ? visible.map((c) => c.p) : medianCut(visible, size);
  // k-means on the picture's colours, weighted by how often each is used.
  for (let round = 0; round < 8 && visible.length > size; ++round) {
    const sums = centres.map(() => [0, 0, 0, 0, 0]);
    for (const c of visible) {
      const s = sums[nearest(c.p, centres)];
      for (let k = 0; k < 4; ++k) s[k] += c.p[k] * c.count;
      s[4] += c.count;
    }
    centres = centres.map((old, i) => (sums[i][4] > 0 ? sums[i].slice(0, 4).map((v) => v / sums[i][4]) : old));
  }
  // The entries as stored, see-through ones first so the tRNS chunk stays short.
  const entries = centres.map(straight);
  if (counts.has(0)) entries.push([0, 0, 0, 0]);
  entries.sort((x, y) => (x[3] === 255) - (y[3] === 255));
  const stored = entries.map(toPremultiplied);
  const index = new Map();
  let worst = 0;
  for (const [rgba] of counts) {
    const p = premultiplied(rgba);
    const i = rgba === 0 ? entries.findIndex((e) => e[3] === 0) : nearest(p, stored);
    index.set(rgba, i);
    for (let k = 0; k < 4; ++k) worst = Math.max(worst, Math.abs(p[k] - stored[i][k]));
  }
  if (worst > maxError) return null;
  const indices = Buffer.alloc(width * height);
  for (let i = 0, n = 0; i < rows.length; i += 4, ++n) indices[n] = index.get(rows[i + 3] === 0 ? 0 : rows.readUInt32BE(i));
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;
  ihdr[9] = 3;
  const plte = Buffer.from(entries.flatMap((e) => e.slice(0, 3)));
  const alphas = entries.filter((e) => e[3] < 255).map((e) => e[3]);
  const parts = [SIGNATURE, chunk('IHDR', ihdr), chunk('PLTE', plte)];
  if (alphas.length) parts.push(chunk('tRNS', Buffer.from(alphas)));
  parts.push(chunk('IDAT', deflated(indices, width, height)), chunk('IEND', Buffer.alloc(0)));
  const output = Buffer.concat(parts);
  return output.length < input.length ? { png: output, error: worst } : null;
}
