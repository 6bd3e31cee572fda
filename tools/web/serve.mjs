// Serves the web build's folder: each file as its Brotli or gzip copy when the browser takes
// one, WebAssembly with its own type (so it compiles while it downloads), nothing cached (a
// rebuilt page is picked up at the next reload), nothing outside the folder.
//
// node tools/web/serve.mjs <site folder> [--port N] [--lan]
//   --lan  also answer other machines of the network (a phone on the same Wi-Fi)
// As a module: start(folder, { port, host }) resolves to the listening server.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.ttf': 'font/ttf', '.png': 'image/png',
  '.json': 'application/json', '.txt': 'text/plain; charset=utf-8', '.ico': 'image/x-icon',
};

export function start(folder, { port = 8080, host = '127.0.0.1' } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(root, '.' + name);
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    fs.stat(file, (err, stat) => {
      // The page names its icon; a browser asking for the old default gets an empty answer.
      if (err && name === '/favicon.ico') {
        res.writeHead(204).end();
        return;
      }
      if (err || !stat.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const accepts = String(req.headers['accept-encoding'] || '');
      let send = file;
      let encoding = null;
      for (const [token, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
        if (new RegExp(`\\b${token}\\b`).test(accepts) && fs.existsSync(file + suffix)) {
          send = file + suffix;
          encoding = token;
          break;
        }
      }
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': fs.statSync(send).size,
        'Cache-Control': 'no-cache',
        'X-Content-Type-Options': 'nosniff',
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      fs.createReadStream(send).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function lanAddresses() {
  const found = [];
  for (const list of Object.values(os.networkInterfaces())) {
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) found.push(a.address);
  }
  return found;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const folder = args.find((a) => !a.startsWith('--') && args[args.indexOf(a) - 1] !== '--port') || '.';
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  const lan = args.includes('--lan');
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: ${folder} has no index.html (build the web version first)`);
    process.exit(1);
  }
  start(folder, { port, host: lan ? '0.0.0.0' : '127.0.0.1' }).then(() => {
    const others = lan ? lanAddresses().map((a) => ` or http://${a}:${port}/ from the network`).join('') : '';
    console.log(`Tidewick is served at http://127.0.0.1:${port}/${others} (Ctrl+C stops it)`);
  }, (e) => {
    console.error(`serve: cannot listen on port ${port}: ${e.message}`);
    process.exit(1);
  });
}
