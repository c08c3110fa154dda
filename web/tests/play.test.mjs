// One stage played in the browser with real touches: a tap on the title
// starts it, strokes cut the enemies, the result screen comes up, and the
// progress is still there after a reload.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  launch, newContext, openPage, pagePoint, probe, screenshot, startServer, stroke, tap, waitFor, waitForTitle,
} from './harness.mjs';

// A stage takes well under this at the game's pace, even drawn in software.
const STAGE_MS = 240000;

describe('a stage in the browser', () => {
  let server;
  let browser;
  before(async () => {
    server = await startServer();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    server?.stop();
  });

  test('tap, cut, result, reload keeps the progress', { timeout: 600000 }, async () => {
    const context = await newContext(browser);
    const { page, problems } = await openPage(context, server.url);
    await waitForTitle(page);
    const before = await probe(page);

    // A tap on the play area starts the stage.
    await tap(page, await pagePoint(page, before, before.title.play));
    await waitFor(page, 'the stage to start', (p) => p.play.playing, 30000);
    await screenshot(page, 'stage');

    // Strokes through whatever can be cut, until the result comes up.
    let cutSeen = false;
    let shotCut = false;
    const end = Date.now() + STAGE_MS;
    let p = await probe(page);
    while (!p.result.open && Date.now() < end) {
      if (p.play.target) {
        const cutsBefore = p.play.cuts;
        await stroke(page, await pagePoint(page, p, p.play.target));
        p = await probe(page);
        if (p.play.cuts > cutsBefore) {
          cutSeen = true;
          if (!shotCut) {
            shotCut = true;
            await screenshot(page, 'cut');
          }
        }
      } else {
        await page.waitForTimeout(50);
        p = await probe(page);
      }
    }
    assert.ok(cutSeen, `a stroke cut an enemy (cuts ${p.play.cuts})`);
    assert.ok(p.result.open, `the result screen came up within ${STAGE_MS / 1000} s`);
    assert.ok(p.result.cuts >= 1, `the result counts the cuts: ${JSON.stringify(p.result)}`);
    await page.waitForTimeout(1500);  // the result's own entrance
    await screenshot(page, 'result');

    // The result's own button back towards the title; the save moves on.
    const moved = (q) => q.save.stage !== before.save.stage || q.save.coins !== before.save.coins;
    const shown = await waitFor(page, "the result's button", (q) => q.result.next || moved(q), 30000);
    if (shown.result.next) await tap(page, await pagePoint(page, shown, shown.result.next));
    const saved = await waitFor(page, 'the save to move on', moved, 60000).catch(() => probe(page));
    await page.evaluate(() => window.orvane.flush());
    assert.ok(saved.save.stage !== before.save.stage || saved.save.coins !== before.save.coins,
      `the stage or the coins moved on: ${JSON.stringify(before.save)} → ${JSON.stringify(saved.save)}`);

    // A reload reads the same progress back from the browser's storage.
    await page.reload();
    await waitForTitle(page);
    const after = await probe(page);
    assert.deepEqual(after.save, saved.save, 'the progress survived the reload');
    await screenshot(page, 'title-after-reload');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
