// Two tabs of the game, both open on the title screen with the list as it was: each plays a whole
// game and saves a name, one after the other. The browser's storage then holds both names, and so
// do the second tab's list and the first tab's after a reload.
import assert from 'node:assert/strict';
import {
  cardTableFromArguments, gameScores, launch, poll, serve, siteFromArguments, storedScores, watchErrors,
} from './harness.mjs';
import { layoutFor, titleShows } from './layout.mjs';
import { playAndEnterName, readCardTable } from './player.mjs';

const table = readCardTable(cardTableFromArguments());
const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const layout = layoutFor(1280, 720);
  const tabs = [await browser.newPage(), await browser.newPage()];
  const errors = tabs.map(watchErrors);
  // A tab in the background gets no frames: each comes to the front to start.
  for (const tab of tabs) {
    await tab.bringToFront();
    await tab.goto(server.url);
    await poll('the title screen', 60000, () => titleShows(tab, layout));
  }
  const names = ['Ann', 'Bob'];
  const holdsBoth = (text) => text !== null && names.every((n) => text.split('\r\n').some((l) => l.endsWith(`  ${n}`)));
  for (const [i, tab] of tabs.entries()) {
    await tab.bringToFront();
    await playAndEnterName(tab, table, layout, names[i]);
    await poll(`${names[i]} stored`, 30000, async () => (await storedScores(tab) || '').includes(`  ${names[i]}\r\n`));
  }
  await poll('both names stored', 30000, async () => holdsBoth(await storedScores(tabs[1])));
  await poll('both names in the second tab', 30000, async () => holdsBoth(await gameScores(tabs[1])));
  await tabs[0].bringToFront();
  await tabs[0].reload();
  await poll('the title screen after the reload', 60000, () => titleShows(tabs[0], layout));
  assert.ok(holdsBoth(await gameScores(tabs[0])), 'both names in the first tab after its reload');
  assert.deepEqual(errors, [[], []], 'no errors in the consoles');
} finally {
  await browser.close();
  await server.stop();
}
