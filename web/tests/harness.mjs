// What the browser tests share: the page server, headless Chromium with
// software WebGL, the game's probe (window.orvane), touches on the canvas in
// the game's own screen points, and screenshots for people to look at.
import { spawn } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repo = path.resolve(here, '..', '..');
export const webBuild = process.env.ORVANE_WEB_BUILD || path.join(repo, 'build', 'web');
export const shots = process.env.ORVANE_WEB_SHOTS || path.join(repo, 'build', 'web-test', 'screenshots');

// A phone held upright.
export const viewport = { width: 405, height: 720 };

export async function startServer() {
  const server = spawn('python3', [path.join(repo, 'web', 'serve.py'), webBuild, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/serving (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
  return { url, stop: () => server.kill() };
}

// WebGL 2 without a GPU. ANGLE over Mesa's llvmpipe (EGL, no display) draws
// several times faster than Chromium's own SwiftShader on a busy machine;
// ORVANE_WEB_GL=swiftshader picks that one instead.
const glArgs = {
  llvmpipe: ['--use-gl=angle', '--use-angle=gl-egl'],
  swiftshader: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
export const glName = process.env.ORVANE_WEB_GL || 'llvmpipe';

export async function launch() {
  const gl = glArgs[glName];
  if (!gl) throw new Error(`ORVANE_WEB_GL=${glName}: one of ${Object.keys(glArgs).join(', ')}`);
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...gl, '--ignore-gpu-blocklist', '--no-sandbox'],
  });
}

// A fresh browser profile (its own storage) with a touch screen.
export async function newContext(browser) {
  return browser.newContext({ viewport, hasTouch: true, deviceScaleFactor: 1 });
}

// Opens the page and collects what goes wrong on it.
export async function openPage(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (process.env.ORVANE_WEB_CONSOLE) console.log(`[page] ${m.text()}`);
  });
  await page.goto(url);
  return { page, problems };
}

export async function probe(page) {
  return page.evaluate(() => (window.orvane ? window.orvane.probe() : null));
}

// Waits until `test(probe)` holds; fails with the last probe and the page's
// error when it never does.
export async function waitFor(page, what, test, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    const error = await page.evaluate(() => window.orvane && window.orvane.error);
    if (error) throw new Error(`${what}: the page failed: ${error}`);
    last = await probe(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not within ${timeoutMs / 1000} s; last probe ${JSON.stringify(last)}`);
}

// Waits for the title to take its tap, moving on whatever dialog comes up
// in front of it (the first day's login bonus, a reward) as a player would;
// the names of the dialogs moved on are in `dialogs`. Resolves with the
// page's time from load to title.
export async function waitForTitle(page, timeoutMs = 120000, dialogs = []) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const p = await waitFor(page, 'the title', (q) => (q.title.ready && q.title.play) || (q.dialog && q.dialog.next),
      Math.max(1000, end - Date.now()));
    if (p.title.ready && p.title.play) break;
    dialogs.push(p.dialog.name);
    await tap(page, await pagePoint(page, p, p.dialog.next));
    await waitFor(page, `the ${p.dialog.name} to move on`, (q) => !q.dialog || q.dialog.name !== p.dialog.name ||
      !q.dialog.ready, 20000).catch(() => {});
  }
  return page.evaluate(() => window.orvane.titleAt);
}

// A game screen point (drawable pixels, origin bottom left) on the page.
export async function pagePoint(page, p, [x, y]) {
  const box = await page.locator('#canvas').boundingBox();
  const [w, h] = p.screen;
  return { x: box.x + (x * box.width) / w, y: box.y + ((h - y) * box.height) / h };
}

// Real touch events, each in its own frame, so the game sees the finger go
// down, move and lift.
export async function touchPath(page, points, frameMs = 34) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, at) =>
    cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: at ? [{ x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [],
    });
  await send('touchStart', points[0]);
  for (const at of points.slice(1)) {
    await page.waitForTimeout(frameMs);
    await send('touchMove', at);
  }
  await page.waitForTimeout(frameMs);
  await send('touchEnd', null);
  await cdp.detach();
}

export async function tap(page, at) {
  await touchPath(page, [at, at]);
}

// A straight stroke through `centre`, `reach` page pixels either side, along
// `way` (page pixels, y down; a gentle slope by default).
export async function stroke(page, centre, reach = 60, steps = 6, way = [1, 0.35]) {
  const length = Math.hypot(way[0], way[1]) || 1;
  const [dx, dy] = [way[0] / length, way[1] / length];
  const points = [];
  for (let i = 0; i <= steps; i++) {
    const t = -1 + (2 * i) / steps;
    points.push({ x: centre.x + t * reach * dx, y: centre.y + t * reach * dy });
  }
  await touchPath(page, points);
}

// Strokes as a player would: the best target the probe offers (what counts
// for the wave first), the way its mark asks, only while the character has
// its sword in hand; a target that three strokes did not cut (a piece behind
// another, a gimmick that wants something else) is left for the others until
// the wave or the slow motion changes. Resolves true when it stroked.
export function striker() {
  const strokes = new Map();
  let phase = null;
  return async function strike(page, p) {
    const key = `${p.play.wave}/${p.play.slow}`;
    if (key !== phase) {
      phase = key;
      strokes.clear();
    }
    if (p.play.still === false) return false;
    const target = (p.play.targets || []).find((t) => (strokes.get(t.id) || 0) < 3);
    if (!target) return false;
    strokes.set(target.id, (strokes.get(target.id) || 0) + 1);
    // The probe's screen has y up, the page y down.
    const way = target.along ? [target.along[0], -target.along[1]] : undefined;
    await stroke(page, await pagePoint(page, p, target.at), 60, 6, way);
    return true;
  };
}

export async function screenshot(page, name) {
  mkdirSync(shots, { recursive: true });
  const file = path.join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}
