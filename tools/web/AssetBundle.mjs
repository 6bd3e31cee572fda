// Reads and writes the game's asset bundle files (docs/formats/asset-bundle.md) for the page's
// packaging: named pictures, a CRC-32 over them, the first byte scrambled.
import { crc32 } from './PngRecompress.mjs';

const MAGIC = Buffer.from('TWHB', 'latin1');

const scramble = (b) => (((b << 3) | (b >> 5)) & 0xff) ^ 0x5c;
const unscramble = (s) => {
  const b = s ^ 0x5c;
  return ((b >> 3) | (b << 5)) & 0xff;
};

/// Whether `bytes` begin as a bundle file does (its first byte scrambled).
export function isBundle(bytes) {
  return bytes.length >= 16 && unscramble(bytes[0]) === MAGIC[0] && bytes.subarray(1, 4).equals(MAGIC.subarray(1));
}

/// The pictures of a bundle file: [{ name, width, height, png }]. Throws on a damaged file.
export function readBundle(bytes) {
  if (!isBundle(bytes)) throw new Error('not an asset bundle');
  if (bytes.readUInt16LE(4) !== 1 || bytes.readUInt16LE(6) !== 0) throw new Error('unknown bundle version or flags');
  if (crc32(bytes.subarray(16)) !== bytes.readUInt32LE(12)) throw new Error('bundle checksum mismatch');
  const count = bytes.readUInt32LE(8);
  const pictures = [];
  let at = 16;
  const need = (n) => {
    if (at + n > bytes.length) throw new Error('bundle ends inside a picture');
  };
  for (let i = 0; i < count; ++i) {
    need(2);
    const nameLength = bytes.readUInt16LE(at);
    need(2 + nameLength + 8);
    const name = bytes.toString('utf8', at + 2, at + 2 + nameLength);
    at += 2 + nameLength;
    const width = bytes.readUInt16LE(at);
    const height = bytes.readUInt16LE(at + 2);
    const length = bytes.readUInt32LE(at + 4);
    at += 8;
    need(length);
    pictures.push({ name, width, height, png: Buffer.from(bytes.subarray(at, at + length)) });
    at += length;
  }
  if (at !== bytes.length) throw new Error('bytes after the last picture');
  return pictures;
}

/// The bundle file of `pictures` ([{ name, width, height, png }]).
export function writeBundle(pictures) {
  const parts = [];
  for (const p of pictures) {
    const name = Buffer.from(p.name, 'utf8');
    const head = Buffer.alloc(2 + name.length + 8);
    head.writeUInt16LE(name.length, 0);
    name.copy(head, 2);
    head.writeUInt16LE(p.width, 2 + name.length);
    head.writeUInt16LE(p.height, 4 + name.length);
    head.writeUInt32LE(p.png.length, 6 + name.length);
    parts.push(head, p.png);
  }
  const body = Buffer.concat(parts);
  const header = Buffer.alloc(16);
  MAGIC.copy(header, 0);
  header.writeUInt16LE(1, 4);
  header.writeUInt16LE(0, 6);
  header.writeUInt32LE(pictures.length, 8);
  header.writeUInt32LE(crc32(body), 12);
  header[0] = scramble(header[0]);
  return Buffer.concat([header, body]);
}
