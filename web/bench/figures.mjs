// The browser build's figures, printed for people (no pass or fail): the
// download (each file as built and as the page server sends it to a browser
// that takes gzip), the time from page load to the first frame and to the title,
// and the frame rate at the title and during play, in headless Chromium
// with software WebGL (ORVANE_WEB_GL picks which, see tests/harness.mjs).
//
//   node bench/figures.mjs [--runs N]      (make web-bench)
import { readdirSync, statSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {
  glName, launch, newContext, openPage, pagePoint, probe, startServer, striker, tap, waitFor, waitForTitle, webBuild,
} from '../tests/harness.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 1;

// The bytes the server sends for `name` to a browser that accepts gzip.
function served(url, name) {
  return new Promise((resolve, reject) => {
    const req = http.request(new URL(name, url), { method: 'HEAD', headers: { 'Accept-Encoding': 'gzip' } }, (res) => {
      res.resume();
      resolve(Number(res.headers['content-length']));
    });
    req.on('error', reject);
    req.end();
  });
}

async function sizes(url) {
  const rows = [];
  for (const name of readdirSync(webBuild).sort()) {
    const file = path.join(webBuild, name);
    if (name.startsWith('.') || !statSync(file).isFile()) continue;
    rows.push({ name, bytes: statSync(file).size, gzip: await served(url, name) });
  }
  return rows;
}

const mb = (n) => (n / 1048576).toFixed(2).padStart(8) + ' MB';

// Frames a second over `ms`, read from the game's own frame clock, with the
// share of each frame the game's work took.
async function rate(page, ms, during) {
  const first = await probe(page);
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (during) await during();
    else await page.waitForTimeout(100);
  }
  const last = await probe(page);
  const seconds = (last.time - first.time) || 1e-9;
  return { fps: last.fps, frames: last.frame - first.frame, seconds, workMs: last.workMs, draw: last.draw };
}

async function once(server, browser) {
  const context = await newContext(browser);
  const { page } = await openPage(context, server.url);
  const titleMs = await waitForTitle(page, 180000);
  const runningMs = await page.evaluate(() => window.orvane.runningAt);
  const graphics = await page.evaluate(() => window.orvane.graphics);
  const title = await rate(page, 3000);

  // Tapped again when the first tap came in the frames the title ignores.
  for (let i = 0; i < 3 && !(await probe(page)).play.playing; i++) {
    const p = await probe(page);
    if (p.title.ready && p.title.play) await tap(page, await pagePoint(page, p, p.title.play));
    await waitFor(page, 'the stage to start', (q) => q.play.playing, 10000).catch(() => {});
  }
  const strike = striker();
  const play = await rate(page, 10000, async () => {
    if (!(await strike(page, await probe(page)))) await page.waitForTimeout(100);
  });
  await context.close();
  return { titleMs, runningMs, graphics, title, play };
}

const server = await startServer();
const browser = await launch();
try {
  console.log(`web build: ${webBuild}`);
  let total = 0;
  let totalGzip = 0;
  for (const r of await sizes(server.url)) {
    console.log(`  ${r.name.padEnd(20)} ${mb(r.bytes)}   served ${mb(r.gzip)}`);
    total += r.bytes;
    totalGzip += r.gzip;
  }
  console.log(`  ${'download'.padEnd(20)} ${mb(total)}   served ${mb(totalGzip)}`);
  for (let i = 1; i <= runs; i++) {
    const f = await once(server, browser);
    const g = f.graphics || {};
    console.log(`run ${i} (${glName}: ${g.renderer}; multisample ${g.multisample}, render scale ${g.scale})`);
    console.log(`  load to first frame   ${(f.runningMs / 1000).toFixed(1).padStart(6)} s`);
    console.log(`  load to title         ${(f.titleMs / 1000).toFixed(1).padStart(6)} s`);
    for (const [what, r] of [['title', f.title], ['play', f.play]])
      console.log(`  fps at ${what.padEnd(6)}        ${r.fps.toFixed(1).padStart(6)}   (game's work ${r.workMs.toFixed(1)} ms a frame; ` +
        `${r.draw ? `${r.draw.calls} draws, ${r.draw.triangles} triangles` : 'no draw figures'})`);
  }
} finally {
  await browser.close();
  server.stop();
}
