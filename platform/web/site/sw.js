// The game offline: every file of one version in one cache, served from there first (the
// versioned names below are the files a page of this version fetches). A new
// version fills a cache of its own while the old one still serves, and takes over only when a
// page that has fetched nothing yet asks it to (index.html does so at its start), so no page
// ever mixes the files of two versions; the old caches are then let go.
'use strict';
const version = __VERSION__;
const cacheName = 'zandrevo-' + version;
const plain = __PLAIN__;
const versioned = __VERSIONED__;

// The page and its small files at once; the large ones join as the page fetches them, so the
// first visit downloads each file once.
self.addEventListener('install', (event) => {
  const requests = plain.map((url) => new Request(url, { cache: 'reload' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
  else if (event.data && Array.isArray(event.data.keep)) event.waitUntil(keep(event.data.keep));
});

// A page whose files came before this worker served it (a slow first install) names them once
// they are loaded: those of this version the cache lacks are fetched again, mostly from the
// browser's own cache, and kept.
async function keep(addresses) {
  const cache = await caches.open(cacheName);
  for (const address of addresses) {
    const url = new URL(address, location.href);
    if (url.origin !== location.origin || url.searchParams.get('v') !== version) continue;
    if (await cache.match(url.href, { ignoreVary: true })) continue;
    try {
      const response = await fetch(url.href);
      if (response.ok) await cache.put(url.href, response);
    } catch (error) {
      console.warn('Zandrevo: ' + url.pathname + ' is not kept for offline play: ' + error);
    }
  }
}

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('zandrevo-') && n !== cacheName)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName).then(async (cache) => {
    const cached = await cache.match(request, { ignoreVary: true });
    if (cached) return cached;
    const response = await fetch(request);
    // The files of this version (their address names it) join its cache as they come.
    const url = new URL(request.url);
    if (response.ok && url.searchParams.get('v') === version) event.waitUntil(cache.put(request, response.clone()));
    return response;
  }));
});
