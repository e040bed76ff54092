// The page served as the game is: at 1280 x 720 the progress bar counts the bytes, the title
// screen shows (the time from the page's load is printed, a figure, not a limit), the console has
// no errors, and Quit ends the game into a page that says so, whose button starts it again.
import assert from 'node:assert/strict';
import { launch, poll, serve, siteFromArguments, watchErrors } from './harness.mjs';
import { layoutFor, titleShows } from './layout.mjs';

const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  const layout = layoutFor(1280, 720);
  const started = Date.now();
  await page.goto(server.url, { waitUntil: 'load' });
  const loaded = Date.now();
  await poll('the bytes loaded', 60000, async () =>
    /^\d+\.\d MB of \d+\.\d MB$/.test(await page.$eval('#bytes', (e) => e.textContent)));
  await poll('the title screen', 60000, () => titleShows(page, layout));
  const title = Date.now();
  console.log(`page load ${loaded - started} ms, title ${title - loaded} ms after it`);

  // Quit, the last picture on the menu bar.
  const quit = layout.at(layout.menu.x + 929, layout.menu.y + 18);
  await page.mouse.click(quit.x, quit.y);
  await page.waitForSelector('#ended', { visible: true, timeout: 60000 });
  assert.equal(await page.$eval('#ended div', (e) => e.textContent), 'The game has ended.');
  await Promise.all([page.waitForNavigation(), page.click('#again')]);
  await poll('the title screen after starting again', 60000, () => titleShows(page, layout));
  assert.deepEqual(errors, [], 'no errors in the console');
} finally {
  await browser.close();
  await server.stop();
}
