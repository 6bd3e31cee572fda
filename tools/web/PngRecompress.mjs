// Lossless re-encoding of a PNG for the download: the same pixels, every row given the
// filter that suits it best (the usual "minimum sum of absolute differences" choice) and the
// image data deflated at the highest level. The game's own build writes its atlases at the
// fastest level, which suits a quick start from disk, not a download.
import zlib from 'node:zlib';

export const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const CRC_TABLE = (() => {
  const table = new Int32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c;
  }
  return table;
})();

export function crc32(bytes) {
  let c = -1;
  for (let i = 0; i < bytes.length; ++i) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ -1) >>> 0;
}

export function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The raw rows (without filter bytes) of filtered image data.
export function unfilter(data, width, height, bpp) {
  const stride = width * bpp;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const type = data[y * (stride + 1)];
    const from = y * (stride + 1) + 1;
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const raw = data[from + x];
      const a = x >= bpp ? rows[at + x - bpp] : 0;
      const b = y > 0 ? rows[at - stride + x] : 0;
      const c = x >= bpp && y > 0 ? rows[at - stride + x - bpp] : 0;
      const predictor = type === 0 ? 0 : type === 1 ? a : type === 2 ? b : type === 3 ? (a + b) >> 1 : paeth(a, b, c);
      if (type > 4) throw new Error(`filter type ${type}`);
      rows[at + x] = (raw + predictor) & 0xff;
    }
  }
  return rows;
}

// Each row with the filter whose output has the smallest sum of absolute values.
export function refilter(rows, width, height, bpp) {
  const stride = width * bpp;
  const out = Buffer.alloc((stride + 1) * height);
  const trial = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const at = y * stride;
    let best = Infinity;
    let bestType = 0;
    let bestRow = null;
    for (let type = 0; type < 5; ++type) {
      let sum = 0;
      for (let x = 0; x < stride; ++x) {
        const a = x >= bpp ? rows[at + x - bpp] : 0;
        const b = y > 0 ? rows[at - stride + x] : 0;
        const c = x >= bpp && y > 0 ? rows[at - stride + x - bpp] : 0;
        const predictor = type === 0 ? 0 : type === 1 ? a : type === 2 ? b : type === 3 ? (a + b) >> 1 : paeth(a, b, c);
        const v = (rows[at + x] - predictor) & 0xff;
        trial[x] = v;
        sum += v < 128 ? v : 256 - v;
        if (sum >= best) break;
      }
      if (sum < best) {
        best = sum;
        bestType = type;
        bestRow = Buffer.from(trial);
      }
    }
    out[y * (stride + 1)] = bestType;
    bestRow.copy(out, y * (stride + 1) + 1);
  }
  return out;
}

/// The re-encoded PNG, or the input itself when it is not an 8-bit, non-interlaced PNG this
/// reads (or when re-encoding would not make it smaller).
export function recompressPng(input) {
  if (input.length < 8 || !input.subarray(0, 8).equals(SIGNATURE)) return input;
  const chunks = [];
  const idat = [];
  for (let at = 8; at + 12 <= input.length;) {
    const length = input.readUInt32BE(at);
    const type = input.toString('latin1', at + 4, at + 8);
    const data = input.subarray(at + 8, at + 8 + length);
    if (type === 'IDAT') idat.push(data); else chunks.push({ type, data });
    at += 12 + length;
    if (type === 'IEND') break;
  }
  const header = chunks.find((c) => c.type === 'IHDR');
  if (!header) return input;
  const width = header.data.readUInt32BE(0);
  const height = header.data.readUInt32BE(4);
  const depth = header.data[8];
  const colour = header.data[9];
  const interlace = header.data[12];
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colour];
  if (depth !== 8 || interlace !== 0 || !channels) return input;
  const rows = unfilter(zlib.inflateSync(Buffer.concat(idat)), width, height, channels);
  const deflated = zlib.deflateSync(refilter(rows, width, height, channels), { level: 9, memLevel: 9 });
  // The same pixels, or the picture stays as it was.
  if (!unfilter(zlib.inflateSync(deflated), width, height, channels).equals(rows)) return input;
  const parts = [SIGNATURE];
  for (const c of chunks) {
    if (c.type === 'IEND') parts.push(chunk('IDAT', deflated));
    parts.push(chunk(c.type, c.data));
  }
  const output = Buffer.concat(parts);
  return output.length < input.length ? output : input;
}
