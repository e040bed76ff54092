// A page with nothing to do rests: on the board of a game with the music off and nothing moving,
// the game asks for few of the page's frames and its audio output is suspended; a card clicked
// then is heard (the output resumes and plays sound) and the output rests again after it. The
// console has no errors.
import assert from 'node:assert/strict';
import { cardTableFromArguments, launch, poll, serve, siteFromArguments, watchErrors } from './harness.mjs';
import { layoutFor, pressMenu, titleShows } from './layout.mjs';
import { readCardTable } from './player.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const table = readCardTable(cardTableFromArguments());
const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const errors = watchErrors(page);
  await page.evaluateOnNewDocument(() => {
    window.framesAsked = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => { ++window.framesAsked; return ask(f); };
  });
  const layout = layoutFor(1280, 720);
  const click = (x, y) => page.mouse.click(x, y);
  await page.goto(server.url);
  await poll('the title screen', 60000, () => titleShows(page, layout));
  await pressMenu(page, layout, click, 720, 40);  // music in the game off
  await pressMenu(page, layout, click, 465, 37);  // 7 cards
  await pressMenu(page, layout, click, 810, 33);  // Start
  const audioState = () => page.evaluate(() => Module.SDL2?.audioContext?.state);
  await poll('the audio output suspended on the board', 30000, async () => (await audioState()) === 'suspended');

  const framesIn2s = await page.evaluate(async () => {
    const before = window.framesAsked;
    await new Promise((done) => setTimeout(done, 2000));
    return window.framesAsked - before;
  });
  assert.ok(framesIn2s <= 10, `the game asked for ${framesIn2s} of the page's 120 frames in 2 s on a still board`);

  // The top card, clicked, turns with a sound.
  await page.evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode, mix = node.onaudioprocess;
    window.soundHeard = false;
    node.onaudioprocess = (e) => {
      mix(e);
      if (e.outputBuffer.getChannelData(0).some((v) => v !== 0)) window.soundHeard = true;
    };
  });
  const top = table.places(table.order[table.order.length - 1]);
  const at = layout.at(layout.board.x + top.left + 100, layout.board.y + top.top + 60);
  await page.mouse.click(at.x, at.y);
  await poll('the card\'s sound played', 10000, () => page.evaluate(() => window.soundHeard));
  await sleep(100);
  await poll('the audio output suspended again', 30000, async () => (await audioState()) === 'suspended');
  assert.deepEqual(errors, [], 'no errors in the console');
} finally {
  await browser.close();
  await server.stop();
}
