// Writes a Brotli (.br) and a gzip (.gz) copy next to every file of the page's folder that
// compresses, so the server sends them as they are.
//
// node tools/web/compress.mjs <site folder>
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const site = path.resolve(process.argv[2] || '.');
const skip = /\.(br|gz)$/;
let before = 0;
let after = 0;
function walk(dir) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, entry.name);
    if (entry.isDirectory()) { walk(p); continue; }
    if (skip.test(entry.name)) continue;
    const bytes = fs.readFileSync(p);
    const br = zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    });
    const gz = zlib.gzipSync(bytes, { level: 9 });
    before += bytes.length;
    // A copy that saves little is left out: the file goes as it is.
    if (br.length < bytes.length * 0.95) fs.writeFileSync(p + '.br', br); else fs.rmSync(p + '.br', { force: true });
    if (gz.length < bytes.length * 0.95) fs.writeFileSync(p + '.gz', gz); else fs.rmSync(p + '.gz', { force: true });
    after += Math.min(br.length, bytes.length);
  }
}
walk(site);
const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
console.log(`compress: ${mb(before)} -> ${mb(after)} with Brotli`);
