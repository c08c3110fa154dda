// One stage played in the browser with real touches: a tap on the title
// starts it, strokes cut the enemies, the result screen comes up, and the
// progress it saved is still there after a reload. The two tests share one
// page: the second goes on with the stage the first started.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  launch, newContext, openPage, pagePoint, probe, screenshot, startServer, striker, tap, touchPath, waitFor,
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
  const strike = striker();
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
      if (!(await strike(page, p))) await page.waitForTimeout(50);
      p = await probe(page);
    }
    assert.ok(p.play.cuts >= 1, `a stroke cut an enemy (cuts ${p.play.cuts}, play ${JSON.stringify(p.play)})`);
    await screenshot(page, 'cut');
    assert.deepEqual(problems, []);
  });

  test('the stage ends on its result screen and a reload keeps what it saved', { timeout: 600000 }, async () => {
    assert.ok(atTitle, 'the first test reached the stage');
    // Strokes through whatever can be cut (and the finish game's moves),
    // until the result comes up; a dialog before it (the shop after a clear)
    // is moved on as a player would.
    const end = Date.now() + STAGE_MS;
    const dialogs = [];
    let p = await probe(page);
    while (!p.result.open && Date.now() < end) {
      if (p.dialog && p.dialog.ready && p.dialog.next) {
        dialogs.push(p.dialog.name);
        await tap(page, await pagePoint(page, p, p.dialog.next));
        await page.waitForTimeout(300);
      } else if (!(await strike(page, p)) && !(await finishMove(page, p))) {
        await page.waitForTimeout(50);
      }
      p = await probe(page);
    }
    assert.ok(p.result.open, `the result screen came up within ${STAGE_MS / 1000} s (last ${JSON.stringify(p.play)}; ` +
      `dialog ${JSON.stringify(p.dialog)}; dialogs moved on: ${dialogs})`);
    assert.ok(p.result.cuts >= 1, `the result counts the cuts: ${JSON.stringify(p.result)}`);
    await page.waitForTimeout(1500);  // the result's own entrance
    await screenshot(page, 'result');

    // The result's own button back towards the title, through whatever
    // comes up on the way (a chest of keys, a reward); a cleared stage moves
    // the save on to the next one and pays its coins.
    const before = atTitle.save;
    const won = p.result.won;
    // Tapped again should a tap come while the coins still count up.
    for (let i = 0; i < 3 && (await probe(page)).result.open; i++) {
      const shown = await waitFor(page, "the result's button", (q) => q.result.next || !q.result.open, 30000);
      if (shown.result.next) await tap(page, await pagePoint(page, shown, shown.result.next));
      await waitFor(page, 'the result to close', (q) => !q.result.open, 20000).catch(() => {});
    }
    assert.equal((await probe(page)).result.open, false, 'a tap on its button closed the result');
    await waitForTitle(page, 120000);
    const saved = await probe(page);
    if (won) {
      assert.equal(saved.save.stage, before.stage + 1, `a cleared stage moves the save on: ${JSON.stringify(saved.save)}`);
      assert.ok(saved.save.coins > before.coins, `the stage paid coins: ${before.coins} → ${saved.save.coins}`);
    }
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
