// A whole One Player game of 7 cards per set, played at 1280 x 720 by clicking the canvas as a
// player who reads only the screen; a name typed on the keyboard and saved with Enter enters the
// list at rank 1; the file in the browser's storage holds it in the design's format; the page
// reloaded shows the same list on the high-score panel. The console has no errors.
import assert from 'node:assert/strict';
import {
  cardTableFromArguments, gameScores, launch, poll, serve, siteFromArguments, storedScores, watchErrors,
} from './harness.mjs';
import { canvasRows, highScoreRowsAt, layoutFor, pressMenu, titleShows } from './layout.mjs';
import { playAndEnterName, readCardTable } from './player.mjs';

const table = readCardTable(cardTableFromArguments());
const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  const layout = layoutFor(1280, 720);
  const click = (x, y) => page.mouse.click(x, y);
  await page.goto(server.url);
  await poll('the title screen', 60000, () => titleShows(page, layout));

  const { wrongMoves, before, after } = await playAndEnterName(page, table, layout, 'Ann');
  for (let k = 1; k < 9; ++k) assert.equal(after[k], before[k - 1], `rank ${k + 1} on the screen is the old rank ${k}`);

  // The file as the design writes it: 27 CR LF lines, rank 1's numbers first, its text at line 19.
  // The store after a save puts the stored list in place before the game enters its results
  // again, so the file may be missing for a moment: wait for the list that holds the name.
  let file = null;
  await poll('the saved list', 30000, async () => (file = await gameScores(page)) !== null && file.includes('Ann'));
  const lines = file.split('\r\n');
  assert.equal(lines.length, 28, 'the file has 27 CR LF lines');
  assert.deepEqual(lines.slice(0, 2), ['7', String(wrongMoves)]);
  assert.equal(lines[18], `7 cards ${String(wrongMoves).padStart(3)} errors  Ann`);

  // The reload reads the list back from the browser's storage.
  await poll('the list stored', 30000, async () => (await storedScores(page)) === file);
  await page.reload();
  await poll('the title screen after the reload', 60000, () => titleShows(page, layout));
  assert.equal(await gameScores(page), file, 'the stored file after the reload');
  await pressMenu(page, layout, click, 881, 34);  // the high-score picture
  await poll('the same list after the reload', 30000, async () =>
    JSON.stringify(await canvasRows(page, highScoreRowsAt(layout))) === JSON.stringify(after));
  assert.deepEqual(errors, [], 'no errors in the console');
} finally {
  await browser.close();
  await server.stop();
}
