// With the sound library missing on the host, the game still starts, and the design's error box
// shows in the canvas over the title screen; Enter closes it and the title screen goes on.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, poll, serve, siteFromArguments } from './harness.mjs';
import { errorBoxShows, layoutFor, titleShows } from './layout.mjs';

// The site as a host without the library holds it: every other file linked in.
const site = siteFromArguments();
const host = mkdtempSync(join(tmpdir(), 'zandrevo-site-'));
for (const folder of ['', 'fonts', 'icons']) {
  mkdirSync(join(host, folder), { recursive: true });
  for (const entry of readdirSync(join(site, folder), { withFileTypes: true }))
    if (entry.isFile() && entry.name !== 'snd.sdl') symlinkSync(join(site, folder, entry.name), join(host, folder, entry.name));
}
const server = await serve(host);
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const logged = [];
  page.on('console', (m) => logged.push(m.text()));
  await page.goto(server.url);
  await poll('the error box', 60000, () => errorBoxShows(page));
  assert.ok(logged.includes('Zandrevo: Cannot open file snd.sdl.'), `the box's text: ${logged.join(' | ')}`);
  await page.keyboard.press('Enter');
  // Start-up goes on: the second activation loads the library again and fails again.
  const layout = layoutFor(1280, 720);
  for (let box = 2; box <= 3; ++box) {
    await poll(`the title screen or box ${box}`, 60000, async () => (await errorBoxShows(page)) || titleShows(page, layout));
    if (await errorBoxShows(page)) await page.keyboard.press('Enter');
  }
  await poll('the title screen without a box', 60000, async () => !(await errorBoxShows(page)) && titleShows(page, layout));
} finally {
  await browser.close();
  await server.stop();
  rmSync(host, { recursive: true, force: true });
}
