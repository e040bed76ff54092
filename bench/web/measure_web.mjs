// Figures of the browser build in Debian's headless Chromium, the site served by scripts/web-serve
// on this machine, one table row per page size, each a fresh profile (a first visit):
//   transferred  the bodies' bytes the server sent, compressed as it sends them, and of them the .wasm
//   first px     page load (navigation start) to the first pixels the game puts on the canvas
//   title        page load to the title screen
//   title CPU    Chromium's processes together, % of one core, over SAMPLE_SECONDS on the title screen,
//                before the first click (silent: the page may start sound only then) and after it;
//                below the table, the same by kind of process
//   board CPU    the same on the board of a 7-card game with nothing moving
//   bare CPU     the same for a page that only shows a canvas of the same size, and with an
//                empty loop once per frame (requestAnimationFrame) beside it
//   click        a click on the menu bar to its pixels on the canvas, and to the frame that shows
//                them (the median of 10 clicks)
// Usage: node bench/web/measure_web.mjs [SITE] (default build-web/site)
//   SIZES="1280x720 1920x1080" picks the page sizes; SAMPLE_SECONDS (default 10).
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch, poll, serve, siteFromArguments } from '../../tests/web/harness.mjs';
import { layoutFor, pressMenu, titleShows } from '../../tests/web/layout.mjs';

const site = siteFromArguments();
const sizes = (process.env.SIZES || '1280x720 1920x1080').split(/\s+/).filter(Boolean);
const sampleSeconds = Number(process.env.SAMPLE_SECONDS || 10);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// CPU time (ns) and kind (Chromium's --type: browser, renderer, gpu-process, utility:audio...)
// of each process of a tree, by pid. The process's own counters, which keep the time of its
// threads that have ended (a sum over the threads there are now would drop with them), in ticks.
const tickNs = 1e9 / Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
function treeCpuNs(root) {
  const children = new Map(), times = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ppid = Number(fields[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
      times.set(Number(entry), (Number(fields[11]) + Number(fields[12])) * tickNs);  // utime, stime
    } catch { /* gone meanwhile */ }
  }
  const cpu = new Map();
  const visit = (pid) => {
    try {
      // Chromium rewrites its children's command lines with spaces between the arguments.
      const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/);
      const type = args.find((a) => a.startsWith('--type='))?.slice(7) || 'browser';
      const service = args.find((a) => a.startsWith('--utility-sub-type='))?.split('.')[0].slice(19);
      if (times.has(pid)) cpu.set(pid, { ns: times.get(pid), kind: service ? `${type}:${service}` : type });
    } catch { /* gone meanwhile */ }
    for (const child of children.get(pid) || []) visit(child);
  };
  visit(root);
  return cpu;
}

// What the processes spent between two readings, % of one core, in all and by kind: a process
// that ended meanwhile is left out, one that started counts whole.
async function cpuPercent(browser) {
  const pid = browser.process().pid;
  const [c0, t0] = [treeCpuNs(pid), process.hrtime.bigint()];
  await sleep(sampleSeconds * 1000);
  const [c1, t1] = [treeCpuNs(pid), process.hrtime.bigint()];
  const share = (ns) => (100 * ns) / Number(t1 - t0);
  const kinds = {};
  let spent = 0;
  for (const [p, { ns, kind }] of c1) {
    const d = ns - (c0.get(p)?.ns || 0);
    spent += d;
    kinds[kind] = (kinds[kind] || 0) + d;
  }
  return { percent: share(spent), kinds: Object.entries(kinds).filter(([, ns]) => share(ns) >= 0.05)
    .map(([kind, ns]) => `${kind} ${share(ns).toFixed(1)} %`).join(', ') };
}

// Before the page's own scripts: the times (page clock) of every putImageData, and of every frame
// while zandrevoFrames.on (only around a click: a page asking for every frame costs Chromium
// CPU that the samples would count).
function recordCanvasPuts() {
  window.zandrevoPuts = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.zandrevoPuts.push(performance.now());
    return put.apply(this, args);
  };
  window.zandrevoFrames = [];
  window.zandrevoWatchFrames = () => {
    window.zandrevoFrames = [];
    const frame = (t) => {
      window.zandrevoFrames.push(t);
      if (window.zandrevoFrames.on) requestAnimationFrame(frame);
    };
    window.zandrevoFrames.on = true;
    requestAnimationFrame(frame);
  };
}

async function measureSize(server, width, height) {
  const browser = await launch({ width, height });
  try {
    const page = await browser.newPage();
    const sentBefore = server.sent.length;
    await page.evaluateOnNewDocument(recordCanvasPuts);
    const layout = layoutFor(width, height);
    await page.goto(server.url);
    await poll('the title screen', 60000, () => titleShows(page, layout), 20);
    const title = await page.evaluate(() => performance.now());
    const firstPixels = await page.evaluate(() => window.zandrevoPuts[0]);
    await sleep(2000);  // the worker's last fetches
    const sent = server.sent.slice(sentBefore);
    const transferred = sent.reduce((sum, [bytes]) => sum + bytes, 0);
    const wasm = sent.filter(([, path]) => path.endsWith('.wasm')).reduce((sum, [bytes]) => sum + bytes, 0);
    const row = { size: `${width}x${height}`, transferred, wasm, firstPixels, title };
    row.titleCpu = await cpuPercent(browser);

    // Click to screen: the set size, 2 and 7 in turn; each click changes the menu bar's picture.
    const clicks = [], shown = [];
    const click = (x, y) => page.mouse.click(x, y);
    for (let i = 0; i < 10; ++i) {
      const before = await page.evaluate(() => { window.zandrevoWatchFrames(); return window.zandrevoPuts.length; });
      const pressed = page.evaluate(() => new Promise((done) =>
        document.getElementById('canvas').addEventListener('mousedown', (e) => done(e.timeStamp), { once: true })));
      await pressMenu(page, layout, click, i % 2 ? 465 : 400, 37);
      const down = await pressed;
      await poll('the click drawn', 10000, () => page.evaluate((n) => window.zandrevoPuts.length > n, before), 10);
      await sleep(100);
      const [put, frame] = await page.evaluate((n) => {
        window.zandrevoFrames.on = false;
        const put = window.zandrevoPuts[n];
        return [put, window.zandrevoFrames.find((t) => t > put)];
      }, before);
      clicks.push(put - down);
      shown.push(frame - down);
    }
    row.click = median(clicks);
    row.clickShown = median(shown);
    row.titleSoundCpu = await cpuPercent(browser);  // the clicks started the sound

    await pressMenu(page, layout, click, 465, 37);  // 7 cards
    await pressMenu(page, layout, click, 810, 33);  // Start
    await sleep(3000);
    row.boardCpu = await cpuPercent(browser);

    // The floors: a page that only shows a canvas of the same size, then the same page running an
    // empty loop once per frame, as the game's loop runs.
    const bare = await browser.newPage();
    await page.close();
    const canvasPage = (loop) => `<html><body style="margin:0;background:#000"><canvas id="c"
      style="position:fixed;inset:0;width:100vw;height:100vh"></canvas><script>
      const c = document.getElementById('c');
      c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
      c.getContext('2d').fillRect(0, 0, c.width, c.height);
      ${loop ? 'const frame = () => requestAnimationFrame(frame); frame();' : ''}</script></body></html>`;
    await bare.setContent(canvasPage(false));
    await sleep(2000);
    row.bareCpu = await cpuPercent(browser);
    await bare.setContent(canvasPage(true));
    await sleep(2000);
    row.frameLoopCpu = await cpuPercent(browser);
    return row;
  } finally {
    await browser.close();
  }
}

const server = await serve(site);
try {
  const wasmFile = readFileSync(join(site, 'zandrevo.wasm')).length;
  console.log(`zandrevo.wasm: ${(wasmFile / 1e6).toFixed(2)} MB; ${sampleSeconds} s per CPU sample`);
  console.log('size       transferred (wasm)   first px   title    title CPU (sound)  board CPU  bare CPU (loop)   click (shown)');
  const mb = (n) => `${(n / 1e6).toFixed(1)} MB`;
  const rows = [];
  for (const size of sizes) {
    const [w, h] = size.split('x').map(Number);
    const r = await measureSize(server, w, h);
    console.log(`${r.size.padEnd(10)} ${mb(r.transferred).padStart(8)} (${mb(r.wasm)})  ${
      r.firstPixels.toFixed(0).padStart(6)} ms ${r.title.toFixed(0).padStart(6)} ms ${
      r.titleCpu.percent.toFixed(1).padStart(7)} % (${r.titleSoundCpu.percent.toFixed(1)} %) ${r.boardCpu.percent.toFixed(1).padStart(7)} % ${r.bareCpu.percent.toFixed(1).padStart(6)} % (${r.frameLoopCpu.percent.toFixed(1)} %) ${
      r.click.toFixed(1).padStart(6)} ms (${r.clickShown.toFixed(1)} ms)`);
    rows.push(r);
  }
  for (const r of rows)
    for (const [what, cpu] of [['title', r.titleCpu], ['title, sound', r.titleSoundCpu], ['board', r.boardCpu]])
      console.log(`${r.size} ${what} by process: ${cpu.kinds}`);
} finally {
  await server.stop();
}
