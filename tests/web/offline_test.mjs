// After the first visit the game plays offline: with the server stopped, a reload still brings
// up the title screen, from the service worker's cache. Also when the worker was not yet serving
// while the page fetched its files (a slow first install): the page then has the worker keep them.
import { launch, poll, serve, siteFromArguments, watchErrors } from './harness.mjs';
import { layoutFor, titleShows } from './layout.mjs';

// The files of this version the page fetched that the worker's cache does not hold yet.
const filesNotKept = (page) => page.evaluate(async () => {
  const fetched = performance.getEntriesByType('resource').map((e) => e.name)
    .filter((name) => new URL(name).searchParams.get('v') === site.version);
  const cache = await caches.open('zandrevo-' + site.version);
  const kept = new Set((await cache.keys()).map((r) => r.url));
  return fetched.length === 0 ? ['(nothing fetched)'] : fetched.filter((name) => !kept.has(name));
});

for (const workerLate of [false, true]) {
  const server = await serve(siteFromArguments());
  const browser = await launch({ width: 1280, height: 720 });
  try {
    const page = await browser.newPage();
    const layout = layoutFor(1280, 720);
    await page.setBypassServiceWorker(workerLate);
    await page.goto(server.url);
    await poll('the title screen', 60000, () => titleShows(page, layout));
    let missing = [];
    await poll(`the files kept for offline play (worker late: ${workerLate})`, 60000,
      async () => (missing = await filesNotKept(page)).length === 0, 250)
      .catch(async (error) => {
        // The browser's quota follows the free disk space: a nearly full disk keeps nothing.
        const { quota, usage } = await page.evaluate(() => navigator.storage.estimate());
        throw new Error(`${error.message}; not kept: ${missing.join(' ')}; storage ${usage} of ${quota} bytes`);
      });
    await page.setBypassServiceWorker(false);
    await server.stop();
    const errors = watchErrors(page);
    await page.reload();
    await poll(`the title screen offline (worker late: ${workerLate})`, 60000, () => titleShows(page, layout));
    if (errors.length) throw new Error(`errors offline: ${errors.join(' | ')}`);
  } finally {
    await browser.close();
    await server.stop();
  }
}
