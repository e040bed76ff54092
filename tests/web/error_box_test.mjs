// With the sound library missing on the host, the game still starts, and the design's error box
// shows in the canvas over the title screen; Enter closes it and the title screen goes on.
import assert from 'node:assert/strict';
import { launch, poll, serve, siteFromArguments } from './harness.mjs';
import { errorBoxShows, layoutFor, titleShows } from './layout.mjs';

const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const logged = [];
  page.on('console', (m) => logged.push(m.text()));
  await page.setRequestInterception(true);
  page.on('request', (r) => (new URL(r.url()).pathname.endsWith('/snd.sdl')
    ? r.respond({ status: 404, contentType: 'text/plain', body: 'not found' }) : r.continue()));
  await page.goto(server.url);
  await poll('the error box', 30000, () => errorBoxShows(page));
  assert.ok(logged.includes('Zandrevo: Cannot open file snd.sdl.'), `the box's text: ${logged.join(' | ')}`);
  await page.keyboard.press('Enter');
  // Start-up goes on: the second activation loads the library again and fails again.
  const layout = layoutFor(1280, 720);
  for (let box = 2; box <= 3; ++box) {
    await poll(`the title screen or box ${box}`, 30000, async () => (await errorBoxShows(page)) || titleShows(page, layout));
    if (await errorBoxShows(page)) await page.keyboard.press('Enter');
  }
  await poll('the title screen without a box', 30000, async () => !(await errorBoxShows(page)) && titleShows(page, layout));
} finally {
  await browser.close();
  await server.stop();
}
