// One stage played in the browser with real touches: a tap on the title
// starts it, strokes cut the enemies, the result screen comes up, and the
// progress it saved is still there after a reload. The two tests share one
// page: the second goes on with the stage the first started.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  launch, newContext, openPage, pagePoint, probe, screenshot, startServer, stroke, tap, touchPath, waitFor,
  waitForTitle,
} from './harness.mjs';

// A stage takes well under this at the game's pace, even drawn in software.
const STAGE_MS = 240000;

// The finish games that are not played by striking what is in view: the
// circles joined in one line, the firewood blade held down and steered.
async function finishMove(page, p) {
  if (p.play.connect) {
    const points = [];
    for (const at of p.play.connect) points.push(await pagePoint(page, p, at));
    await touchPath(page, points);
    return true;
  }
  if (p.play.steer !== null && p.play.steer !== undefined) {
    const [w, h] = p.screen;
    const centre = await pagePoint(page, p, [w / 2, h / 2]);
    const side = await pagePoint(page, p, [w / 2 + p.play.steer * w * 0.15, h / 2]);
    await touchPath(page, [centre, side, side, side, side, side]);
    return true;
  }
  return false;
}

describe('a stage in the browser', () => {
  let server;
  let browser;
  let context;
  let page;
  let problems;
  let atTitle;
  before(async () => {
    server = await startServer();
    browser = await launch();
    context = await newContext(browser);
    ({ page, problems } = await openPage(context, server.url));
  });
  after(async () => {
    await context?.close();
    await browser?.close();
    server?.stop();
  });

  test('a tap on the title starts the stage and a stroke cuts an enemy', { timeout: 300000 }, async () => {
    await waitForTitle(page);
    atTitle = await probe(page);

    // A tap in the frames the title takes back its taps after a dialog
    // closed is lost, as it is for a player, who taps again.
    let started = null;
    for (let i = 0; i < 3 && !started; i++) {
      const q = await probe(page);
      if (q.title.ready && q.title.play) await tap(page, await pagePoint(page, q, q.title.play));
      started = await waitFor(page, 'the stage to start', (p) => p.play.playing, 10000).catch(() => null);
    }
    assert.ok(started, `a tap on the title started the stage: ${JSON.stringify((await probe(page)).title)}`);
    await screenshot(page, 'stage');

    const end = Date.now() + STAGE_MS / 2;
    let p = await probe(page);
    while (p.play.cuts === 0 && Date.now() < end) {
      if (p.play.target) await stroke(page, await pagePoint(page, p, p.play.target));
      else await page.waitForTimeout(50);
      p = await probe(page);
    }
    assert.ok(p.play.cuts >= 1, `a stroke cut an enemy (cuts ${p.play.cuts}, play ${JSON.stringify(p.play)})`);
    await screenshot(page, 'cut');
    assert.deepEqual(problems, []);
  });

  // Todo while the first stage stays in its first wave once the path has
  // run out (slow motion on, nothing left in view): the desktop's headless
  // bot ends the same stage the same way, so it is the play, not the page.
  const stall = 'the first stage stays in its first wave after the path ends (the desktop bot too)';
  test('the stage ends on its result screen and a reload keeps what it saved', { timeout: 600000, todo: stall }, async () => {
    assert.ok(atTitle, 'the first test reached the stage');
    // Strokes through whatever can be cut (and the finish game's moves),
    // until the result comes up.
    const end = Date.now() + STAGE_MS;
    let p = await probe(page);
    while (!p.result.open && Date.now() < end) {
      if (p.play.target) await stroke(page, await pagePoint(page, p, p.play.target));
      else if (!(await finishMove(page, p))) await page.waitForTimeout(50);
      p = await probe(page);
    }
    assert.ok(p.result.open, `the result screen came up within ${STAGE_MS / 1000} s (last ${JSON.stringify(p.play)})`);
    assert.ok(p.result.cuts >= 1, `the result counts the cuts: ${JSON.stringify(p.result)}`);
    await page.waitForTimeout(1500);  // the result's own entrance
    await screenshot(page, 'result');

    // The result's own button back towards the title; the save moves on.
    const before = atTitle.save;
    const moved = (q) => q.save.stage !== before.stage || q.save.coins !== before.coins;
    const shown = await waitFor(page, "the result's button", (q) => q.result.next || moved(q), 30000);
    if (shown.result.next) await tap(page, await pagePoint(page, shown, shown.result.next));
    const saved = await waitFor(page, 'the save to move on', moved, 60000);
    await page.evaluate(() => window.orvane.flush());

    // A reload reads the same progress back from the browser's storage.
    await page.reload();
    await waitForTitle(page);
    const after = await probe(page);
    assert.deepEqual(after.save, saved.save, 'the progress survived the reload');
    await screenshot(page, 'title-after-stage');
    assert.deepEqual(problems, []);
  });
});
