// The web build played in Debian's Chromium, headless, with a phone's screen and touch: it
// loads without a console error, draws, casts, steers, ends a round that pays, buys an
// upgrade, and keeps the coins, the upgrade and the sound switch across a reload and a
// browser restart, shows the leaderboard's painted portraits, takes a typed name, opens
// the settings' pages in a new tab, pauses while the page is hidden and fits a phone taller
// than 9:16. Pictures of the main screen, of a catch and of a tall phone's descent go
// to $TIDEWICK_SCREENS_DIR (docs/screens to refresh the README's) as web-*.png.
//
// Run: scripts/test web (it builds the page first), or node --test tests/web/ after
// scripts/web --build-only.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

import { start } from '../../tools/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(here, '../../build/web/site');
const screens = process.env.TIDEWICK_SCREENS_DIR || fs.mkdtempSync(path.join(os.tmpdir(), 'tidewick-web-screens-'));
// A mid-sized phone in portrait.
const phone = { width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const GameState = { Idle: 0, StartHook: 1, GoFishing: 2, Bottom: 3, Fishing: 4, Creazy: 5, BossFight: 7, Rise: 9, Sum: 10 };

let server;
let browser;
let page;
let profile;
const problems = [];
const lines = [];

function chromiumArgs() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to start its sandbox as root (CI runs as root); anyone else keeps it.
  if (typeof process.geteuid === 'function' && process.geteuid() === 0) args.push('--no-sandbox');
  return args;
}

async function until(what, predicate, seconds = 30, ...args) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await page.evaluate(predicate, ...args);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const state = () => page.evaluate(() => window.tidewick && window.tidewick.gameState);

async function open() {
  await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
  await until('the first frames', () => window.tidewick && window.tidewick.frame > 10, 60);
  await until('the main screen', () => window.tidewick.gameState === 0 && window.tidewick.locate('btnStart'), 30);
}

async function tap(point) {
  await page.touchscreen.tap(point.x, point.y);
}

async function tapWidget(name) {
  const at = await until(`${name} on screen`, (n) => window.tidewick.locate(n), 10, name);
  await tap(at);
}

// Presses on through whatever holds the round up: a paused hint, then a dialog's buttons
// (the first that pays at once rather than after a video).
async function pressOn() {
  const buttons = await page.evaluate(() => window.tidewick.buttons());
  const hint = buttons.find((b) => /target$/.test(b.path));
  const inDialog = buttons.filter((b) => b.dialog || b.path.startsWith('Dialogs/'));
  const pick = hint || inDialog.find((b) => !/double|video|Video/.test(b.path)) || inDialog[0];
  if (pick) await tap(pick);
  return pick ? pick.path : null;
}

// Closes whatever dialog is still up (the end of the round's chain) until none is.
async function settle() {
  for (let quiet = 0, i = 0; quiet < 4 && i < 100; ++i) {
    const buttons = await page.evaluate(() => window.tidewick.buttons());
    if (buttons.some((b) => b.path.startsWith('Dialogs/'))) {
      quiet = 0;
      await pressOn();
    } else {
      ++quiet;
    }
    await new Promise((r) => setTimeout(r, 250));
  }
}

async function probe(rect = null) {
  await page.evaluate((r) => {
    window.tidewick.probe = null;
    window.tidewick.probeRect = r;
    window.tidewick.probeRequested = true;
  }, rect);
  return until('a sampled frame', () => window.tidewick.probe, 10);
}

// Chromium on the test's own profile (kept across restarts of the browser) with a phone's
// screen; every console error, page error and failed request is kept in `problems`.
async function launch() {
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: chromiumArgs(),
  });
  page = await browser.newPage();
  await page.emulate({
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36',
    viewport: phone,
  });
  page.on('console', (m) => {
    lines.push(`${m.type()}: ${m.text()}`);
    if (m.type() === 'error') problems.push(m.text());
  });
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()} for ${r.url()}`); });
}

before(async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no web build in ${site}: run scripts/web --build-only`);
  server = await start(site, { port: 0 });
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tidewick-web-profile-'));
  await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
  if (problems.length) console.log(lines.slice(-40).join('\n'));
});

test('the page loads without a console error and draws its first frame', async () => {
  await open();
  const first = await probe();
  assert.equal(first.width, phone.width * phone.deviceScaleFactor, 'the canvas has the screen\'s own pixels');
  assert.ok(first.colours > 40, `the frame shows a picture (${first.colours} colours)`);
  assert.ok(first.litShare > 0.5, `the frame is not dark (${first.litShare})`);
  await page.screenshot({ path: path.join(screens, 'web-main.png') });
  assert.deepEqual(problems, []);
});

test('START casts, a drag steers the hook, and the round ends and pays', async () => {
  const coins = await page.evaluate(() => window.tidewick.coins);
  await tapWidget('btnStart');
  await until('the descent', () => window.tidewick.gameState === 2, 20);
  // While the hook sinks, a drag to the left steers it left, one to the right brings it back.
  const startX = await page.evaluate(() => window.tidewick.hook.x);
  const mid = { x: phone.width / 2, y: phone.height * 0.6 };
  const client = await page.createCDPSession();
  const touch = (type, x) => client.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: mid.y }],
  });
  await touch('touchStart', mid.x);
  for (let x = mid.x; x >= mid.x - 120; x -= 10) {
    await touch('touchMove', x);
    await new Promise((r) => setTimeout(r, 30));
  }
  const leftX = await page.evaluate(() => window.tidewick.hook.x);
  for (let x = mid.x - 120; x <= mid.x + 60; x += 10) {
    await touch('touchMove', x);
    await new Promise((r) => setTimeout(r, 30));
  }
  const rightX = await page.evaluate(() => window.tidewick.hook.x);
  await touch('touchEnd', mid.x);
  assert.ok(leftX < startX - 20, `the hook went left (${startX} -> ${leftX})`);
  assert.ok(rightX > leftX + 20, `the hook came back right (${leftX} -> ${rightX})`);

  // Down to the line's end; the first cast of a new player stops there for the swipe hint.
  await until('the bottom', () => window.tidewick.gameState >= 3, 60);
  for (let i = 0; i < 100 && (await state()) === GameState.Bottom; ++i) {
    await pressOn();
    await new Promise((r) => setTimeout(r, 200));
  }
  await until('the climb', () => window.tidewick.gameState >= 4, 20);

  // Up to the surface and the haul.
  let caught = false;
  for (let i = 0; i < 600; ++i) {
    const s = await state();
    if (!caught && s >= GameState.Sum) {
      await page.screenshot({ path: path.join(screens, 'web-catch.png') });
      caught = true;
    }
    if (s === GameState.Idle && caught) break;
    if (s === GameState.BossFight || s >= GameState.Sum) await pressOn();
    await new Promise((r) => setTimeout(r, 250));
  }
  await until('the main screen again', () => window.tidewick.gameState === 0 && window.tidewick.locate('btnStart'), 60);
  await settle();
  const paid = await until('the payout', (before) => window.tidewick.coins > before && window.tidewick.coins, 20, coins);
  assert.ok(paid > coins, `coins rose from ${coins} to ${paid}`);
  assert.deepEqual(problems, []);
});

test('an upgrade, the coins and the sound switch survive a reload and a browser restart', async () => {
  // The round paid for a longer line.
  const before = await page.evaluate(() => window.tidewick.coins);
  await tapWidget('deepBtn');
  const coins = await until('the purchase', (was) => window.tidewick.coins < was && window.tidewick.coins, 10, before);
  await settle();
  const sound = await page.evaluate(() => window.tidewick.sound);
  await tapWidget('setting');
  const soundButton = await until('the settings', () => window.tidewick.buttons().find((b) => /\/sound$/.test(b.path)), 10);
  await tap(soundButton);
  await until('the switch', (was) => window.tidewick.sound !== was, 10, sound);
  await page.reload({ waitUntil: 'load' });
  await until('the first frames', () => window.tidewick && window.tidewick.frame > 10, 60);
  await until('the main screen', () => window.tidewick.gameState === 0, 30);
  assert.equal(await page.evaluate(() => window.tidewick.coins), coins);
  assert.equal(await page.evaluate(() => window.tidewick.sound), !sound);
  const line = await page.evaluate(() => localStorage.getItem('tidewick:SkillData_Deep'));
  assert.equal(line, 'i:2', 'the longer line is kept');

  await browser.close();
  await launch();
  await open();
  assert.equal(await page.evaluate(() => window.tidewick.coins), coins);
  assert.equal(await page.evaluate(() => window.tidewick.sound), !sound);
  assert.equal(await page.evaluate(() => localStorage.getItem('tidewick:SkillData_Deep')), 'i:2');
  assert.deepEqual(problems, []);
});

test('a damaged saved value reads as its default and is logged, and the game plays on', async () => {
  const coins = await page.evaluate(() => window.tidewick.coins);
  await page.evaluate(() => localStorage.setItem('tidewick:SettingData_sound', 'garbage'));
  const warned = lines.length;
  await page.reload({ waitUntil: 'load' });
  await until('the main screen', () => window.tidewick && window.tidewick.frame > 10 && window.tidewick.gameState === 0, 60);
  assert.ok(lines.slice(warned).some((l) => l.startsWith('warn') && l.includes('SettingData_sound') && l.includes('damaged')),
            'the damaged value was logged');
  assert.equal(await page.evaluate(() => window.tidewick.sound), true, 'the sound switch reads as its default, on');
  assert.equal(await page.evaluate(() => window.tidewick.coins), coins);
  assert.deepEqual(problems, []);
});

test('the cash leaderboard shows the players\' painted portraits', async () => {
  await page.goto(`http://127.0.0.1:${server.address().port}/?attribution=non-organic`, { waitUntil: 'load' });
  await until('the first frames', () => window.tidewick && window.tidewick.frame > 10, 60);
  await until('the main screen', () => window.tidewick.gameState === 0 && window.tidewick.locate('rankListBtn'), 30);
  await tapWidget('rankListBtn');
  await until('the leaderboard', () => window.tidewick.locate('rank1/thisHeadImg'), 10);
  // The pictures come out of the bundle in memory and decode in the browser.
  await new Promise((r) => setTimeout(r, 1500));
  const around = async (name) => {
    const at = await page.evaluate((n) => window.tidewick.locate(n), name);
    return probe({ x: at.x - 16, y: at.y - 16, w: 32, h: 32 });
  };
  const portrait = await around('rank1/thisHeadImg');
  const fallback = await around('self/thisHeadImg');
  await page.screenshot({ path: path.join(screens, 'web-leaderboard.png') });
  assert.ok(portrait.colours > fallback.colours + 3,
            `the first player has a portrait (${portrait.colours} colours, the default picture ${fallback.colours})`);
  assert.deepEqual(problems, []);
});

test('the player\'s name is typed on the keyboard, Chinese included, and kept', async () => {
  // The leaderboard of the test before is open: a tap on the name brings the keyboard up.
  await tapWidget('changeName');
  await until('the keyboard', () => document.activeElement && document.activeElement.id === 'typing', 10);
  for (let i = 0; i < 'PLAYER'.length; ++i) await page.keyboard.press('Backspace');
  await page.keyboard.type('Kai');
  await page.keyboard.sendCharacter('海');
  await page.keyboard.press('Enter');
  const stored = await until('the stored name', () => {
    const v = localStorage.getItem('tidewick:_playerName');
    return v && v !== 's:PLAYER' && v;
  }, 10);
  assert.equal(stored, 's:Kai海');
  await until('the keyboard gone', () => document.activeElement && document.activeElement.id !== 'typing', 10);
  assert.deepEqual(problems, []);
});

test('the settings\' page buttons open their address in a new tab', async () => {
  await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
  await until('the main screen', () => window.tidewick && window.tidewick.frame > 10 && window.tidewick.gameState === 0 &&
                                       window.tidewick.locate('setting'), 60);
  // The tab is not really opened: the test has no network.
  await page.evaluate(() => {
    window.tidewick.opened = [];
    window.open = (url) => { window.tidewick.opened.push(url); return {}; };
  });
  await tapWidget('setting');
  // A dialog that has just come up takes no tap for a moment.
  await until('the settings', () => window.tidewick.buttons().some((b) => /\/PP$/.test(b.path)), 10);
  await new Promise((r) => setTimeout(r, 800));
  await tapWidget('PP');
  const opened = await until('the page opened', () => window.tidewick.opened.length && window.tidewick.opened, 10);
  assert.deepEqual(opened, ['https://tidewick.example.com/privacy']);
  assert.deepEqual(problems, []);
});

test('a hidden page pauses the game and goes on when shown again', async () => {
  // What the browser reports when the player leaves the tab or locks the phone, and back.
  const show = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const seen = lines.length;
  await show(true);
  await new Promise((r) => setTimeout(r, 300));
  const frame = await page.evaluate(() => window.tidewick.frame);
  await new Promise((r) => setTimeout(r, 600));
  assert.equal(await page.evaluate(() => window.tidewick.frame), frame, 'no frame is played while hidden');
  await show(false);
  await until('frames again', (f) => window.tidewick.frame > f + 5, 10, frame);
  const said = lines.slice(seen);
  assert.ok(said.some((l) => l.includes('Page hidden: the game pauses')), 'the pause is logged');
  assert.ok(said.some((l) => l.includes('Page shown: the game goes on')), 'the return is logged');
  assert.deepEqual(problems, []);
});

test('a phone taller than 9:16 shows the whole 9:16 game between bars, and taps land where they should', async () => {
  const tall = { ...phone, width: 360, height: 800 };
  await page.setViewport(tall);
  await open();
  const box = await page.evaluate(() => {
    const c = document.getElementById('game');
    const r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height, pw: c.width, ph: c.height };
  });
  // 360 x 640 in the middle of the 800-point height: 80 above, 80 below.
  assert.deepEqual(box, { x: 0, y: 80, w: 360, h: 640, pw: 720, ph: 1280 });
  await tapWidget('btnStart');
  await until('the descent', () => window.tidewick.gameState === 2, 20);
  await new Promise((r) => setTimeout(r, 2500));
  await page.screenshot({ path: path.join(screens, 'web-tall.png') });
  await page.setViewport(phone);
  assert.deepEqual(problems, []);
});
