// The page loads to the game's title, in portrait, with WebGL 2 and the
// threads it needs, keeps what the game saves in the browser's storage
// across a reload, and says so plainly when it cannot run.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  launch, newContext, openPage, probe, screenshot, startServer, viewport, waitForTitle,
} from './harness.mjs';

describe('the page', () => {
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

  test('loads to the title, portrait, with nothing going wrong', async () => {
    const context = await newContext(browser);
    const { page, problems } = await openPage(context, server.url);
    const titleMs = await waitForTitle(page);
    assert.ok(titleMs > 0, 'the page timed the title');
    const p = await probe(page);
    const [w, h] = p.screen;
    assert.ok(h > w, `the game's screen is portrait (${w} × ${h})`);
    const box = await page.locator('#canvas').boundingBox();
    assert.ok(box.height > box.width, 'the canvas is portrait');
    assert.ok(box.height >= viewport.height - 1 || box.width >= viewport.width - 1, 'the canvas fills the screen one way');
    const isolated = await page.evaluate(() => window.crossOriginIsolated);
    assert.equal(isolated, true, 'the server isolates the page (shared memory for the threads)');
    assert.equal(await page.locator('#error').isVisible(), false);
    // The title's play area is on the canvas.
    const [px, py] = p.title.play;
    assert.ok(px > 0 && px < w && py > 0 && py < h, `play area inside the screen: ${p.title.play}`);
    await screenshot(page, 'title');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('keeps drawing at the title (frames go on, the rate is measured)', async () => {
    const context = await newContext(browser);
    const { page } = await openPage(context, server.url);
    await waitForTitle(page);
    const first = await probe(page);
    await page.waitForTimeout(1500);
    const later = await probe(page);
    assert.ok(later.frame > first.frame + 10, `frames ran: ${first.frame} → ${later.frame}`);
    assert.ok(later.fps > 1, `a frame rate was measured: ${later.fps}`);
    await context.close();
  });

  test('errors the game throws are caught by their type, on the page thread and on a worker', async () => {
    const context = await newContext(browser);
    const { page, problems } = await openPage(context, server.url);
    await waitForTitle(page);
    const got = await page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._orvane_error_check())));
    for (const where of ['main', 'worker']) {
      assert.match(got[where].malformed, /^parse error .*unexpected end of input/, `${where}: the reader's message`);
      assert.equal(got[where].thrown, 'thrown past kept', `${where}: caught by its own type`);
    }
    // The game runs on after them.
    const before = (await probe(page)).frame;
    await page.waitForTimeout(500);
    assert.ok((await probe(page)).frame > before, 'frames go on');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("the first day's login bonus is paid once and its coins survive a reload", { timeout: 300000 }, async () => {
    const context = await newContext(browser);
    const { page, problems } = await openPage(context, server.url);
    const first = [];
    await waitForTitle(page, 120000, first);
    assert.ok(first.includes('Canvas_LoginBonus'), `a fresh player is offered the login bonus (dialogs: ${first})`);
    const paid = await probe(page);
    assert.ok(paid.save.coins > 0, `the bonus paid coins: ${JSON.stringify(paid.save)}`);
    // What the game saved is in the browser's storage once the page says so.
    await page.evaluate(() => window.orvane.flush());
    assert.ok(await page.evaluate(() => window.orvane.saves) >= 1, 'a save reached the browser storage');

    await page.reload();
    const again = [];
    await waitForTitle(page, 120000, again);
    assert.ok(!again.includes('Canvas_LoginBonus'), `the same day's bonus is not offered again (dialogs: ${again})`);
    const after = await probe(page);
    assert.deepEqual(after.save, paid.save, 'the coins survived the reload');
    await screenshot(page, 'title-after-reload');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('says plainly when the server does not isolate the page', async () => {
    // Any other server: the same files, without the two headers.
    const context = await newContext(browser);
    const page = await context.newPage();
    await page.route('**/*', async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers() };
      delete headers['cross-origin-opener-policy'];
      delete headers['cross-origin-embedder-policy'];
      await route.fulfill({ response, headers });
    });
    await page.goto(server.url);
    await page.locator('#error').waitFor({ state: 'visible', timeout: 30000 });
    assert.match(await page.locator('#error').textContent(), /cross-origin isolation/);
    // Requests still on their way when the page closes are no test failure.
    await page.unrouteAll({ behavior: 'ignoreErrors' });
    await context.close();
  });
});
