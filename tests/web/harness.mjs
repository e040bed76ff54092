// What the browser tests share: the site served by scripts/web-serve on a free port, and
// Debian's Chromium driven by puppeteer-core, headless, with a profile of its own and no
// network of its own (no updates, no background fetches).
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceRoot = join(here, '..', '..');

// Starts the server on `site`; resolves to { url, stop(), sent } once it listens. `sent` holds
// [bytes, path] of every response so far.
export function serve(site) {
  return new Promise((resolve, reject) => {
    const server = spawn(join(sourceRoot, 'scripts', 'web-serve'), [site], {
      env: { ...process.env, PORT: '0', LOG_SENT: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
    const sent = [];
    let output = '';
    server.stdout.on('data', (chunk) => {
      for (const [, bytes, path] of String(chunk).matchAll(/^sent (\d+) (\S+)$/gm)) sent.push([Number(bytes), path]);
    });
    const timer = setTimeout(() => reject(new Error('the server did not start within 30 s')), 30000);
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /serving (http:\/\/\S+)/.exec(output);
      if (match) {
        clearTimeout(timer);
        resolve({
          url: match[1],
          sent,
          stop: () => new Promise((done) => {
            if (server.exitCode !== null) return done();
            server.once('exit', done);
            server.kill('SIGTERM');
          }),
        });
      }
    });
    server.once('exit', (code) => { clearTimeout(timer); reject(new Error(`the server ended with ${code}`)); });
  });
}

export async function launch({ width = 1280, height = 720 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'zandrevo-chromium-'));
  const args = [
    `--user-data-dir=${profile}`, '--headless=new', `--window-size=${width},${height}`,
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps',
    '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--metrics-recording-only',
    '--disable-features=Translate,OptimizationHints,MediaRouter', '--autoplay-policy=user-gesture-required',
  ];
  // Chromium's sandbox refuses to run as root; as any other user it stays on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
    defaultViewport: { width, height }, protocolTimeout: 120000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Console errors and uncaught exceptions of a page, collected as they come.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  return errors;
}

// Resolves once the canvas shows something other than black, or fails after `ms`.
export async function waitForPixels(page, ms = 60000) {
  await page.waitForFunction(() => {
    const c = document.getElementById('canvas');
    if (!c || !c.width) return false;
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    for (let i = 0; i < d.length; i += 4 * 97) if (d[i] || d[i + 1] || d[i + 2]) return true;
    return false;
  }, { timeout: ms, polling: 50 });
}

// The site folder the test was given (ctest passes it), or the default one.
export function siteFromArguments() {
  return process.argv[2] || join(sourceRoot, 'build-web', 'site');
}

// The card table the desktop build writes for the real-window tests (ctest passes it).
export function cardTableFromArguments() {
  return process.argv[3] || join(sourceRoot, 'build', 'tests', 'e2e', 'card_table.sh');
}

// The high-score file as the game in the page holds it, as text; null when it holds none.
export function gameScores(page) {
  return page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile('/scores/zandrevo.qwe'), (c) => String.fromCharCode(c)).join('');
    } catch {
      return null;
    }
  });
}

// The high-score file as the browser's storage holds it (IndexedDB, where the emscripten file
// system keeps the folder /scores), as text; null when it holds none.
export function storedScores(page) {
  return page.evaluate(() => new Promise((done) => {
    const open = indexedDB.open('/scores');
    open.onerror = () => done(null);
    open.onupgradeneeded = () => open.transaction.abort();
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return done(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/scores/zandrevo.qwe');
      get.onerror = () => done(null);
      get.onsuccess = () => {
        const entry = get.result;
        db.close();
        done(entry && entry.contents ? Array.from(entry.contents, (c) => String.fromCharCode(c)).join('') : null);
      };
    };
  }));
}

// Polls `check` until it holds, or fails naming `what` after `ms`.
export async function poll(what, ms, check, every = 50) {
  const until = Date.now() + ms;
  for (;;) {
    if (await check()) return;
    if (Date.now() > until) throw new Error(`${what} did not show within ${ms} ms`);
    await new Promise((done) => setTimeout(done, every));
  }
}

// Writes what the canvas shows, pixel for pixel, as a PNG file in `folder`.
export async function saveCanvas(page, folder, name) {
  const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, `${name}.png`), Buffer.from(url.split(',')[1], 'base64'));
}
