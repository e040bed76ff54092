// The game follows the page's size: a turn begun at 1280 x 720 goes on at 1920 x 1080, re-laid
// out with its card still turned, and then on a 768 x 1024 portrait tablet with touch at twice
// the pixels, where the game is played to its end by taps. At each size the canvas has the
// device's pixels; taps neither scroll nor zoom the page.
import assert from 'node:assert/strict';
import { cardTableFromArguments, launch, poll, serve, siteFromArguments, watchErrors } from './harness.mjs';
import { layoutFor, pressMenu, titleShows } from './layout.mjs';
import { Player, readCardTable } from './player.mjs';

const table = readCardTable(cardTableFromArguments());
const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  const click = (x, y) => page.mouse.click(x, y);
  const canvasSize = () => page.evaluate(() => [canvas.width, canvas.height]);
  await page.goto(server.url);
  let layout = layoutFor(1280, 720);
  await poll('the title screen', 60000, () => titleShows(page, layout));
  await pressMenu(page, layout, click, 465, 37);  // 7 cards per set
  await pressMenu(page, layout, click, 810, 33);  // Start
  const player = new Player(page, table, layout, click);
  await poll('the cards face down', 30000, () => player.faceDown());
  await player.playTurn(1);

  await page.setViewport({ width: 1920, height: 1080 });
  await poll('the canvas at 1920 x 1080', 30000, async () => `${await canvasSize()}` === '1920,1080');
  await player.relayout(layoutFor(1920, 1080));  // the card turned is read at its new place
  assert.equal(await player.playTurn(), false, 'a first turn of 7 cards unseen makes no set');

  // A tablet: the page's size, its pixel ratio and touch change without a reload.
  const tablet = await page.target().createCDPSession();
  await tablet.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await tablet.send('Emulation.setDeviceMetricsOverride', { width: 768, height: 1024, deviceScaleFactor: 2, mobile: true });
  await poll('the canvas at 1536 x 2048', 30000, async () => `${await canvasSize()}` === '1536,2048');
  await player.relayout(layoutFor(1536, 2048), (x, y) => page.touchscreen.tap(x, y));
  await player.playToTheEnd();
  const view = await page.evaluate(() => ({ scrollX, scrollY, scale: visualViewport.scale }));
  assert.deepEqual(view, { scrollX: 0, scrollY: 0, scale: 1 }, 'taps neither scroll nor zoom');
  assert.deepEqual(errors, [], 'no errors in the console');
} finally {
  await browser.close();
  await server.stop();
}
