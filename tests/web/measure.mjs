// Figures of the web build in Chromium with a phone's screen: what the page downloads, the
// time from navigation to its first drawn frame, the frame times (performance.now() inside
// the page, the game's own work per frame) while the hook hangs at the bottom of the deepest
// water column (the longest line on the last sea, the column spawned in full), and memory.
//
// node tests/web/measure.mjs [--renderer canvas]   (after scripts/web --build-only)
// --renderer canvas measures the Canvas 2D fallback instead of WebGL.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { start } from '../../tools/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(here, '../../build/web/site');
const phone = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await start(site, { port: 0 });
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tidewick-web-measure-'));
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
              '--disable-quic', '--enable-unsafe-swiftshader', '--enable-precise-memory-info'];
if (typeof process.geteuid === 'function' && process.geteuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                         userDataDir: profile, args });
const renderer = process.argv.includes('--renderer') ? process.argv[process.argv.indexOf('--renderer') + 1] : '';
const url = `http://127.0.0.1:${server.address().port}/${renderer ? '?renderer=' + renderer : ''}`;
try {
  const page = await browser.newPage();
  await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) Mobile', viewport: phone });
  let bytes = 0;
  const files = {};
  page.on('response', (r) => {
    const n = Number(r.headers()['content-length'] || 0);
    bytes += n;
    files[new URL(r.url()).pathname] = n;
  });
  const until = async (predicate, seconds = 60, ...rest) => {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const v = await page.evaluate(predicate, ...rest);
      if (v) return v;
      if (Date.now() > end) throw new Error('timed out');
      await sleep(100);
    }
  };

  // A first visit: the download and the first frame.
  await page.goto(url, { waitUntil: 'load' });
  await until(() => window.tidewick && window.tidewick.frame > 30 && window.tidewick.gameState === 0);
  const firstFrameMs = await page.evaluate(() => window.tidewick.firstFrameAt);
  const download = bytes;

  // The deepest water column: the longest line on the last sea, the tutorials done.
  await page.evaluate(() => {
    const set = (k, v) => localStorage.setItem('tidewick:' + k, v);
    set('SkillData_Deep', 'i:68');
    set('MapData_Index', 'i:3');
    for (const g of ['IsGuidedStartGame', 'IsGuidedCatchFish', 'IsGuidedClearFish', 'IsGuidedUnlockFish',
                     'IsGuidedUpgradeLength', 'IsGuidedCatchBottle']) set(g, 'i:1');
  });
  await page.reload({ waitUntil: 'load' });
  await until(() => window.tidewick && window.tidewick.frame > 30 && window.tidewick.gameState === 0);
  const startAt = await until(() => window.tidewick.locate('btnStart'));
  await page.touchscreen.tap(startAt.x, startAt.y);
  await until(() => window.tidewick.gameState >= 3, 120);
  // Frames while the hook waits at the bottom and the column around it is full.
  await page.evaluate(() => { window.tidewick.frameTimes = []; });
  await sleep(900);
  const samples = await page.evaluate(() => window.tidewick.frameTimes.filter((f) => f.state >= 3 && f.state <= 5));
  const ms = samples.map((f) => f.ms).sort((a, b) => a - b);
  const gaps = samples.map((f) => f.interval).filter((v) => v > 0).sort((a, b) => a - b);
  const quantile = (list, q) => list.length ? list[Math.min(list.length - 1, Math.floor(q * list.length))] : NaN;
  const pick = (q) => quantile(ms, q);
  const memory = await page.evaluate(() => ({
    jsHeap: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasmHeap: Module.HEAP8.length,
  }));
  const metrics = await page.metrics();

  const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
  console.log(`renderer: ${renderer || 'webgl'}`);
  console.log(`download (first visit, compressed as served): ${mb(download)}`);
  for (const [name, n] of Object.entries(files).sort((a, b) => b[1] - a[1]).slice(0, 6)) console.log(`  ${name} ${mb(n)}`);
  console.log(`navigation to the first drawn frame: ${firstFrameMs.toFixed(0)} ms`);
  console.log(`frame time at the bottom of the deepest column (${ms.length} frames): median ${pick(0.5).toFixed(2)} ms, ` +
              `90th percentile ${pick(0.9).toFixed(2)} ms, worst ${pick(1).toFixed(2)} ms`);
  console.log(`  between frames (the browser's whole frame, drawing included): median ${quantile(gaps, 0.5).toFixed(1)} ms`);
  console.log(`memory: WebAssembly heap ${mb(memory.wasmHeap)}, JavaScript heap ${mb(memory.jsHeap || metrics.JSHeapUsedSize)}`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
