// After the first visit the game plays offline: with the server stopped, a reload still brings
// up the title screen, from the service worker's cache.
import { launch, poll, serve, siteFromArguments, watchErrors } from './harness.mjs';
import { layoutFor, titleShows } from './layout.mjs';

const server = await serve(siteFromArguments());
const browser = await launch({ width: 1280, height: 720 });
try {
  const page = await browser.newPage();
  const layout = layoutFor(1280, 720);
  await page.goto(server.url);
  await poll('the title screen', 60000, () => titleShows(page, layout));
  await server.stop();
  const errors = watchErrors(page);
  await page.reload();
  await poll('the title screen offline', 60000, () => titleShows(page, layout));
  if (errors.length) throw new Error(`errors offline: ${errors.join(' | ')}`);
} finally {
  await browser.close();
  await server.stop();
}
